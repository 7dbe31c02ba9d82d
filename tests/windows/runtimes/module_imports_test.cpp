// Reading import directories: a real program's, and small made-up images
// each damaged in one way, which must give "nothing found" without reading
// outside the image. The made-up images are of this process's form, PE32 or
// PE32+ (the 32-bit and the 64-bit build test one each); an image of the
// other form is one of the damages.
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "checks.h"
#include "core/platform/module_imports_windows.h"

namespace brindle::client_test {
namespace {

// The made-up image is two pages long. The headers sit in the first page and everything the import
// directory points to in the second, with gaps of zeros between the pieces so that each table and
// each string ends inside its own gap.
constexpr DWORD ImageSize = 2 * 4096;
constexpr DWORD HeadersAt = 0x80;
constexpr DWORD DescriptorsAt = 0x1000;
constexpr DWORD LookupAt = 0x1100;
constexpr DWORD AddressesAt = 0x1180;
constexpr DWORD DllNameAt = 0x1200;
// A name entry starts with a two-byte hint and its text follows, so "malloc" itself is written at
// 0x1302 and "free" at 0x1312.
constexpr DWORD MallocNameAt = 0x1300;
constexpr DWORD FreeNameAt = 0x1310;

// An entry of an import lookup or address table: 4 bytes in PE32, 8 in PE32+.
using ThunkValue = decltype(IMAGE_THUNK_DATA::u1.AddressOfData);
constexpr DWORD ThunkSize = sizeof(ThunkValue);
constexpr bool Pe32Plus = ThunkSize == 8;
constexpr WORD OtherFormMagic = Pe32Plus ? IMAGE_NT_OPTIONAL_HDR32_MAGIC : IMAGE_NT_OPTIONAL_HDR64_MAGIC;

// An image that imports malloc and free by name from x.dll.
class MadeUpImage {
public:
    // Followed by a page that faults on any access, so that a read past the
    // image ends the test.
    MadeUpImage()
        : bytes_(static_cast<unsigned char*>(
              VirtualAlloc(nullptr, ImageSize + 4096, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE))) {
        DWORD before = 0;
        // VirtualProtect fails without a place for the old protection, hence the otherwise unused
        // variable. Without the faulting page a read past the image could go unnoticed, so the
        // test does not go on without it.
        if (bytes_ == nullptr || !VirtualProtect(bytes_ + ImageSize, 4096, PAGE_NOACCESS, &before)) std::abort();
        // VirtualAlloc hands out zeroed memory, and the image relies on it: the zeros left after
        // the parts filled in below end the descriptor list, both tables and every string.
        dos().e_magic = IMAGE_DOS_SIGNATURE;
        dos().e_lfanew = HeadersAt;
        headers().Signature = IMAGE_NT_SIGNATURE;
        headers().FileHeader.Machine = Pe32Plus ? IMAGE_FILE_MACHINE_AMD64 : IMAGE_FILE_MACHINE_I386;
        headers().OptionalHeader.Magic = IMAGE_NT_OPTIONAL_HDR_MAGIC;
        headers().OptionalHeader.SizeOfImage = ImageSize;
        headers().OptionalHeader.NumberOfRvaAndSizes = IMAGE_NUMBEROF_DIRECTORY_ENTRIES;
        // The size counts two descriptors, the one for x.dll and the zero one that ends the list.
        headers().OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT] = {DescriptorsAt,
                                                                                2 * sizeof(IMAGE_IMPORT_DESCRIPTOR)};
        // The two tables run in parallel: entry k of the lookup table names the function whose
        // address stands in entry k of the address table. A search by name reads the first and
        // answers with a slot in the second.
        descriptor().OriginalFirstThunk = LookupAt;
        descriptor().Name = DllNameAt;
        descriptor().FirstThunk = AddressesAt;
        lookup(0) = MallocNameAt;
        lookup(1) = FreeNameAt;
        // Stands for what the loader would have written. The values need only be nonzero, since a
        // zero entry ends the table; nothing calls through them.
        address(0) = 0x1111;
        address(1) = 0x2222;
        Write(DllNameAt, "x.dll");
        Write(MallocNameAt + 2, "malloc");
        Write(FreeNameAt + 2, "free");
    }

    // MEM_RELEASE requires a size of 0 and gives back the whole reservation, the faulting page
    // included. The class owns that memory, so a copy would release it a second time; copying is
    // therefore deleted.
    ~MadeUpImage() { VirtualFree(bytes_, 0, MEM_RELEASE); }
    MadeUpImage(const MadeUpImage&) = delete;
    MadeUpImage& operator=(const MadeUpImage&) = delete;

    // A module handle is the address its image starts at, which lets this plain memory pass for a
    // loaded module and makes every RVA an offset from bytes_.
    HMODULE module() { return reinterpret_cast<HMODULE>(bytes_); }
    const void* at(DWORD rva) const { return bytes_ + rva; }

    IMAGE_DOS_HEADER& dos() { return As<IMAGE_DOS_HEADER>(0); }
    IMAGE_NT_HEADERS& headers() { return As<IMAGE_NT_HEADERS>(HeadersAt); }
    IMAGE_IMPORT_DESCRIPTOR& descriptor() { return As<IMAGE_IMPORT_DESCRIPTOR>(DescriptorsAt); }
    ThunkValue& lookup(DWORD k) { return As<ThunkValue>(LookupAt + ThunkSize * k); }
    ThunkValue& address(DWORD k) { return As<ThunkValue>(AddressesAt + ThunkSize * k); }
    // Reaches an entry outside the two usual tables, for damages that move a table elsewhere.
    ThunkValue& thunkAt(DWORD rva) { return As<ThunkValue>(rva); }

    // Writes text without its terminator.
    void Write(DWORD rva, const char* text) { std::memcpy(&bytes_[rva], text, std::strlen(text)); }

private:
    // Nothing is checked here: the caller must keep the whole T below ImageSize, or the access
    // runs into the faulting page.
    template <class T>
    T& As(DWORD rva) {
        return *reinterpret_cast<T*>(&bytes_[rva]);
    }

    unsigned char* bytes_;
};

// One way to spoil a good image. headersReadable is what ReadFingerprint must return afterwards;
// free must not be found in either case.
struct Damage {
    const char* what;
    bool headersReadable;
    std::function<void(MadeUpImage&)> apply;
};

// Checks the undamaged image first, so that a search that finds nothing later on can be put down
// to the damage and not to a badly built image.
void MadeUpImages(Checks& checks) {
    {
        MadeUpImage image;
        const lib::ImportedFunction free = lib::FindImport(image.module(), "free");
        // free is the second entry, so its slot is one entry into the address table: 0x1184 in
        // PE32, 0x1188 in PE32+.
        checks.That(free.slot == image.at(AddressesAt + ThunkSize), "the made-up image: free's slot not found");
        checks.That(free.dll != nullptr && std::strcmp(free.dll, "x.dll") == 0, "the made-up image: not from x.dll");
        lib::ImageFingerprint fingerprint;
        checks.That(lib::ReadFingerprint(image.module(), fingerprint) && fingerprint.sizeOfImage == ImageSize,
                    "the made-up image: no fingerprint");
    }

    // The reference return type is spelled out because a deduced one would give a copy, and the
    // damages must change the image's own entry.
    const auto directory = [](MadeUpImage& image) -> IMAGE_DATA_DIRECTORY& {
        return image.headers().OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    };
    // The largest name address that is no ordinal and still passes for a
    // 32-bit RVA; in PE32+ adding the hint's two bytes wraps it.
    constexpr auto LargestNameAt = static_cast<ThunkValue>(Pe32Plus ? 0xffffffffULL : 0x7fffffffULL);
    // The first group spoils the headers, so not even a fingerprint may be read; the rest leave
    // them intact and spoil only what the import directory leads to. In the wrapping size, 0x1000
    // + 0xffffffe0 comes to 0xfe0 in 32 bits, which a check of the end alone would take for an
    // address inside the image.
    std::vector<Damage> damages = {
        {"no MZ signature", false, [](MadeUpImage& i) { i.dos().e_magic = 0; }},
        {"headers past the first page", false, [](MadeUpImage& i) { i.dos().e_lfanew = 4096 - 8; }},
        {"a negative headers offset", false, [](MadeUpImage& i) { i.dos().e_lfanew = -4; }},
        {"an image of the other form", false,
         [](MadeUpImage& i) { i.headers().OptionalHeader.Magic = OtherFormMagic; }},
        {"an unknown optional header", false, [](MadeUpImage& i) { i.headers().OptionalHeader.Magic = 0x107; }},
        {"an image smaller than its headers", false,
         [](MadeUpImage& i) { i.headers().OptionalHeader.SizeOfImage = HeadersAt; }},
        {"no import directory entry", true,
         [](MadeUpImage& i) { i.headers().OptionalHeader.NumberOfRvaAndSizes = IMAGE_DIRECTORY_ENTRY_IMPORT; }},
        {"an import directory past the image", true,
         [&](MadeUpImage& i) { directory(i).VirtualAddress = ImageSize - 8; }},
        {"an import directory of a wrapping size", true, [&](MadeUpImage& i) { directory(i).Size = 0xffffffe0; }},
        {"a function name past the image", true, [](MadeUpImage& i) { i.lookup(1) = ImageSize - 1; }},
        {"a function name running into the image's end", true,
         [](MadeUpImage& i) {
             // The hint takes 0x1ffa and 0x1ffb and the text 0x1ffc to 0x1fff, so all four letters
             // match but the terminator would have to be read from the faulting page.
             i.lookup(1) = ImageSize - 6;
             i.Write(ImageSize - 4, "free");
         }},
        {"the largest name address", true, [](MadeUpImage& i) { i.lookup(1) = LargestNameAt; }},
        {"free imported by ordinal", true, [](MadeUpImage& i) { i.lookup(1) = IMAGE_ORDINAL_FLAG | 5; }},
        // One entry naming malloc in the image's last bytes, and no end.
        {"a lookup table running into the image's end", true,
         [](MadeUpImage& i) {
             // The entry names malloc so that a search for free has to go on to the next one,
             // which would start at 0x2000, just outside.
             i.descriptor().OriginalFirstThunk = ImageSize - ThunkSize;
             i.thunkAt(ImageSize - ThunkSize) = MallocNameAt;
         }},
        {"a lookup table starting in the image's last bytes", true,
         [](MadeUpImage& i) { i.descriptor().OriginalFirstThunk = ImageSize - ThunkSize / 2; }},
        {"an address table past the image", true, [](MadeUpImage& i) { i.descriptor().FirstThunk = ImageSize; }},
        {"a DLL name past the image", true, [](MadeUpImage& i) { i.descriptor().Name = ImageSize + 100; }},
        {"no lookup table", true, [](MadeUpImage& i) { i.descriptor().OriginalFirstThunk = 0; }},
    };
    // A PE32 entry has only 32 bits and cannot hold such a value. In PE32+ it is 0x100001310, and
    // its low half is exactly FreeNameAt.
    if constexpr (Pe32Plus) {
        // Bits above the 32-bit RVA: cut off, they would leave free's name.
        damages.push_back({"a name address above 32 bits", true,
                           [](MadeUpImage& i) { i.lookup(1) = static_cast<ThunkValue>(0x100000000ULL | FreeNameAt); }});
    }
    for (const Damage& damage : damages) {
        // A fresh image for each damage, so that they never add up.
        MadeUpImage image;
        damage.apply(image);
        lib::ImageFingerprint fingerprint;
        checks.That(lib::ReadFingerprint(image.module(), fingerprint) == damage.headersReadable,
                    std::string(damage.what) + ": headers read wrongly");
        checks.That(lib::FindImport(image.module(), "free").slot == nullptr, std::string(damage.what) + ": free found");
    }
}

// The first import of each DLL, which needs the address table and the DLL's
// name only.
void FirstImports(Checks& checks) {
    {
        MadeUpImage image;
        // The zero descriptor that follows x.dll's must not be counted.
        checks.That(lib::ImportedDllCount(image.module()) == 1, "the made-up image: not one DLL imported from");
        const lib::ImportedFunction first = lib::FirstImportFrom(image.module(), 0);
        checks.That(first.slot == image.at(AddressesAt) && first.dll != nullptr && std::strcmp(first.dll, "x.dll") == 0,
                    "the made-up image: malloc's slot not the first import from x.dll");
        checks.That(lib::FirstImportFrom(image.module(), 1).slot == nullptr, "the made-up image: a second DLL found");
    }
    // Lookup table damages are absent because this query does without that table. Half an entry
    // before the end, the address table starts at 0x1ffe in PE32 and 0x1ffc in PE32+, so its first
    // entry would cross into the faulting page.
    const std::vector<std::pair<const char*, std::function<void(MadeUpImage&)>>> damages = {
        {"no MZ signature", [](MadeUpImage& i) { i.dos().e_magic = 0; }},
        {"an address table past the image", [](MadeUpImage& i) { i.descriptor().FirstThunk = ImageSize; }},
        {"an address table in the image's last bytes",
         [](MadeUpImage& i) { i.descriptor().FirstThunk = ImageSize - ThunkSize / 2; }},
        {"no address table", [](MadeUpImage& i) { i.descriptor().FirstThunk = 0; }},
        {"an empty address table", [](MadeUpImage& i) { i.address(0) = 0; }},
        {"a DLL name past the image", [](MadeUpImage& i) { i.descriptor().Name = ImageSize + 100; }},
    };
    for (const auto& [what, apply] : damages) {
        MadeUpImage image;
        apply(image);
        checks.That(lib::FirstImportFrom(image.module(), 0).slot == nullptr, std::string(what) + ": an import found");
    }
}

// This program imports free from msvcrt.dll, and the loader filled its slot.
void ThisProgram(Checks& checks) {
    const HMODULE self = GetModuleHandleW(nullptr);
    const lib::ImportedFunction free = lib::FindImport(self, "free");
    const auto msvcrtFree = reinterpret_cast<const void*>(GetProcAddress(GetModuleHandleA("msvcrt.dll"), "free"));
    // The slot is read only once it is known to be there; a failed check skips both lines.
    if (checks.That(free.slot != nullptr, "this program's free not found")) {
        checks.That(*free.slot == msvcrtFree, "this program's free slot does not hold msvcrt.dll's free");
        // Compared without regard to case, as Windows treats DLL names.
        checks.That(lstrcmpiA(free.dll, "msvcrt.dll") == 0, std::string("free imported from ") + free.dll);
    }
    checks.That(lib::FindImport(self, "NoSuchFunction").slot == nullptr, "a function never imported was found");
    bool msvcrtFirst = false;
    for (DWORD index = 0; index < lib::ImportedDllCount(self); ++index) {
        const lib::ImportedFunction first = lib::FirstImportFrom(self, index);
        if (first.slot == nullptr || lstrcmpiA(first.dll, "msvcrt.dll") != 0) continue;
        HMODULE holder = nullptr;
        // Asks which module the address in the slot lies in, which holds whatever function happens
        // to come first. The flags make the call take an address in place of a name and leave the
        // reference count alone, so no FreeLibrary is owed.
        msvcrtFirst =
            GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                               static_cast<LPCSTR>(*first.slot), &holder) &&
            holder == GetModuleHandleA("msvcrt.dll");
    }
    checks.That(msvcrtFirst, "no first import of this program from msvcrt.dll found in msvcrt.dll");

    // The section of this program's code, and none for what lies outside it.
    const auto* code = reinterpret_cast<const unsigned char*>(reinterpret_cast<const void*>(&ThisProgram));
    const auto* section = static_cast<const unsigned char*>(lib::SectionStart(self, code));
    MEMORY_BASIC_INFORMATION region{};
    // VirtualQuery gives an independent view: the code must lie in memory allocated at this
    // program's base and be executable. It has to run before the fields of region are looked at,
    // which the order of the conditions ensures.
    checks.That(section != nullptr && section <= code && VirtualQuery(code, &region, sizeof region) != 0 &&
                    region.AllocationBase == self && (region.Protect & (PAGE_EXECUTE_READ | PAGE_EXECUTE)) != 0,
                "the section of this program's code not found");
    // region is a local variable, so its own address serves as one outside the program's image.
    checks.That(lib::SectionStart(self, &region) == nullptr, "a section found for the stack");
    lib::ImageFingerprint fingerprint;
    checks.That(lib::ReadFingerprint(self, fingerprint) && fingerprint.sizeOfImage > 0,
                "no fingerprint of this program");
}

} // namespace
} // namespace brindle::client_test

int main() {
    brindle::client_test::Checks checks;
    brindle::client_test::MadeUpImages(checks);
    brindle::client_test::FirstImports(checks);
    brindle::client_test::ThisProgram(checks);
    return checks.Finish("module imports");
}
