#include "core/platform/module_imports_windows.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace brindle::lib {
namespace {

// A module of this process is of the process's own form: PE32 with 32-bit
// thunks in a 32-bit process, PE32+ with 64-bit ones in a 64-bit process.
// The platform headers name that form's layouts without a width.
using NtHeaders = IMAGE_NT_HEADERS;
using Thunk = IMAGE_THUNK_DATA;
constexpr WORD OwnMagic = IMAGE_NT_OPTIONAL_HDR_MAGIC;
constexpr auto OrdinalFlag = IMAGE_ORDINAL_FLAG;
static_assert(sizeof(Thunk) == sizeof(void*), "an import address table slot holds one pointer");
constexpr DWORD ThunkSize = sizeof(Thunk);

// A loaded image: size bytes from base, addressed by relative virtual
// addresses. Each accessor gives null for anything not wholly inside it.
class Image {
public:
    explicit Image(HMODULE module) noexcept : base_(reinterpret_cast<const unsigned char*>(module)) {
        if (base_ == nullptr) return;
        // Until the headers are read, only the first page is known to be mapped.
        size_ = 4096;
        const auto* dos = At<IMAGE_DOS_HEADER>(0);
        if (dos == nullptr || dos->e_magic != IMAGE_DOS_SIGNATURE || dos->e_lfanew < 0) {
            Reject();
            return;
        }
        const auto headersAt = static_cast<DWORD>(dos->e_lfanew);
        headers_ = At<NtHeaders>(headersAt);
        if (headers_ == nullptr || headers_->Signature != IMAGE_NT_SIGNATURE ||
            headers_->OptionalHeader.Magic != OwnMagic ||
            headers_->OptionalHeader.SizeOfImage < headersAt + sizeof(NtHeaders)) {
            Reject();
            return;
        }
        size_ = headers_->OptionalHeader.SizeOfImage;
    }

    bool valid() const noexcept { return headers_ != nullptr; }
    const unsigned char* base() const noexcept { return base_; }
    const IMAGE_FILE_HEADER& file() const noexcept { return headers_->FileHeader; }
    const IMAGE_OPTIONAL_HEADER& optional() const noexcept { return headers_->OptionalHeader; }

    // The import directory's place, or an empty one.
    IMAGE_DATA_DIRECTORY ImportDirectory() const noexcept {
        if (optional().NumberOfRvaAndSizes <= IMAGE_DIRECTORY_ENTRY_IMPORT) return {};
        return optional().DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    }

    // The section table, which follows the optional header; null if it does
    // not lie wholly inside the image.
    const IMAGE_SECTION_HEADER* Sections() const noexcept {
        const auto headersAt = static_cast<DWORD>(reinterpret_cast<const unsigned char*>(headers_) - base_);
        const DWORD at = headersAt + DWORD{offsetof(NtHeaders, OptionalHeader)} + file().SizeOfOptionalHeader;
        return At<IMAGE_SECTION_HEADER>(at, file().NumberOfSections);
    }

    template <class T>
    const T* At(DWORD rva, DWORD count = 1) const noexcept {
        if (rva > size_ || count > (size_ - rva) / sizeof(T)) return nullptr;
        return reinterpret_cast<const T*>(base_ + rva);
    }

    // A NUL-terminated text that ends inside the image.
    const char* TextAt(DWORD rva) const noexcept {
        if (rva >= size_) return nullptr;
        const auto* text = reinterpret_cast<const char*>(base_ + rva);
        return std::memchr(text, '\0', size_ - rva) != nullptr ? text : nullptr;
    }

private:
    void Reject() noexcept {
        headers_ = nullptr;
        size_ = 0;
    }

    const unsigned char* base_;
    const NtHeaders* headers_ = nullptr;
    DWORD size_ = 0;
};

// The thunk of a function imported by name, whose hint-and-name entry names
// name; ordinal imports are skipped. The entry's address is a 32-bit RVA in
// both forms; a 64-bit thunk with bits above it set names nothing.
bool NamesFunction(const Image& image, Thunk thunk, const char* name) noexcept {
    if ((thunk.u1.AddressOfData & OrdinalFlag) != 0 || thunk.u1.AddressOfData > MAXDWORD) return false;
    const auto entryRva = static_cast<DWORD>(thunk.u1.AddressOfData);
    const DWORD nameRva = entryRva + offsetof(IMAGE_IMPORT_BY_NAME, Name);
    if (nameRva < entryRva) return false;
    const char* imported = image.TextAt(nameRva);
    return imported != nullptr && std::strcmp(imported, name) == 0;
}

// The import directory's entries, up to the one that ends it.
struct ImportDescriptors {
    const IMAGE_IMPORT_DESCRIPTOR* first = nullptr;
    DWORD count = 0;
};

ImportDescriptors DescriptorsOf(const Image& image) noexcept {
    const IMAGE_DATA_DIRECTORY directory = image.ImportDirectory();
    const DWORD listed = directory.Size / sizeof(IMAGE_IMPORT_DESCRIPTOR);
    ImportDescriptors descriptors;
    descriptors.first = image.At<IMAGE_IMPORT_DESCRIPTOR>(directory.VirtualAddress, listed);
    if (descriptors.first == nullptr) return {};
    while (descriptors.count < listed && descriptors.first[descriptors.count].Name != 0) ++descriptors.count;
    return descriptors;
}

} // namespace

bool ReadFingerprint(HMODULE module, ImageFingerprint& fingerprint) noexcept {
    const Image image(module);
    if (!image.valid()) return false;
    const IMAGE_DATA_DIRECTORY imports = image.ImportDirectory();
    fingerprint.timeDateStamp = image.file().TimeDateStamp;
    fingerprint.sizeOfImage = image.optional().SizeOfImage;
    fingerprint.checkSum = image.optional().CheckSum;
    fingerprint.entryPoint = image.optional().AddressOfEntryPoint;
    fingerprint.importDirectory = imports.VirtualAddress;
    fingerprint.importDirectorySize = imports.Size;
    return true;
}

ImportedFunction FindImport(HMODULE module, const char* name) noexcept {
    const Image image(module);
    if (!image.valid()) return {};
    const ImportDescriptors descriptors = DescriptorsOf(image);
    for (DWORD d = 0; d < descriptors.count; ++d) {
        const IMAGE_IMPORT_DESCRIPTOR& descriptor = descriptors.first[d];
        // The names are in the lookup table; the address table the loader
        // filled holds addresses. Without a lookup table the names are lost.
        const DWORD lookup = descriptor.OriginalFirstThunk;
        const DWORD addresses = descriptor.FirstThunk;
        if (lookup == 0 || addresses == 0) continue;
        for (DWORD k = 0;; ++k) {
            const auto* thunk = image.At<Thunk>(lookup + k * ThunkSize);
            const auto* slot = image.At<Thunk>(addresses + k * ThunkSize);
            if (thunk == nullptr || slot == nullptr || thunk->u1.AddressOfData == 0) break;
            if (NamesFunction(image, *thunk, name)) {
                const char* dll = image.TextAt(descriptor.Name);
                if (dll == nullptr) break;
                return {reinterpret_cast<const void* const*>(slot), dll};
            }
        }
    }
    return {};
}

DWORD ImportedDllCount(HMODULE module) noexcept {
    const Image image(module);
    return image.valid() ? DescriptorsOf(image).count : 0;
}

ImportedFunction FirstImportFrom(HMODULE module, DWORD index) noexcept {
    const Image image(module);
    if (!image.valid()) return {};
    const ImportDescriptors descriptors = DescriptorsOf(image);
    if (index >= descriptors.count) return {};
    const IMAGE_IMPORT_DESCRIPTOR& descriptor = descriptors.first[index];
    const auto* slot = descriptor.FirstThunk == 0 ? nullptr : image.At<Thunk>(descriptor.FirstThunk);
    const char* dll = image.TextAt(descriptor.Name);
    if (slot == nullptr || slot->u1.Function == 0 || dll == nullptr) return {};
    return {reinterpret_cast<const void* const*>(slot), dll};
}

const void* SectionStart(HMODULE module, const void* address) noexcept {
    const Image image(module);
    if (!image.valid()) return nullptr;
    const IMAGE_SECTION_HEADER* sections = image.Sections();
    if (sections == nullptr) return nullptr;
    const auto base = reinterpret_cast<std::uintptr_t>(image.base());
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    if (at < base || at - base >= image.optional().SizeOfImage) return nullptr;
    const auto rva = static_cast<DWORD>(at - base);
    for (WORD s = 0; s < image.file().NumberOfSections; ++s) {
        const IMAGE_SECTION_HEADER& section = sections[s];
        if (rva >= section.VirtualAddress && rva - section.VirtualAddress < section.Misc.VirtualSize) {
            return image.base() + section.VirtualAddress;
        }
    }
    return nullptr;
}

} // namespace brindle::lib
