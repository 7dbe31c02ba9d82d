// Reads the version resource of the brindle.dll in the current directory
// as Explorer's Details tab reads it, through GetFileVersionInfo and
// VerQueryValue: the fixed part's file and product versions and file type,
// and the strings of the one translation it declares.
//   version_info_check (expects BRINDLE_EXPECTED_* from the build)
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "checks.h"

namespace brindle::client_test {
namespace {

// Eight hex digits put the two 16-bit halves side by side: version 1.2 in one DWORD prints as
// 0x00010002. The text takes ten characters and a terminator, so the 16-byte buffer has room.
std::string Hex(DWORD value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(value));
    return text;
}

// The pointer VerQueryValueA hands back points into info, so info must outlive every use of fixed.
// The size and the signature are tested before any other field is read, and a failure there ends
// this part of the check.
void CheckFixedPart(const std::vector<char>& info, Checks& checks) {
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT size = 0;
    if (!checks.That(VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &size) &&
                         size >= sizeof *fixed && fixed->dwSignature == VS_FFI_SIGNATURE,
                     "no fixed version information")) {
        return;
    }
    // A version DWORD holds two 16-bit numbers, the more significant one on top. For 1.2.3, high
    // is 0x00010002 and low is 0x00030000, so the fourth number of the version must be 0.
    const DWORD high = (BRINDLE_EXPECTED_MAJOR << 16) | BRINDLE_EXPECTED_MINOR;
    const DWORD low = BRINDLE_EXPECTED_PATCH << 16;
    checks.That(fixed->dwFileVersionMS == high && fixed->dwFileVersionLS == low,
                "file version " + Hex(fixed->dwFileVersionMS) + " " + Hex(fixed->dwFileVersionLS));
    checks.That(fixed->dwProductVersionMS == high && fixed->dwProductVersionLS == low,
                "product version " + Hex(fixed->dwProductVersionMS) + " " + Hex(fixed->dwProductVersionLS));
    checks.That(fixed->dwFileType == VFT_DLL, "file type " + Hex(fixed->dwFileType) + ", not a DLL");
}

// Laid directly over the bytes of the resource's translation entry, so the order and the 16-bit
// width of the two fields must stay as they are.
struct Translation {
    WORD language;
    WORD codePage;
};

void CheckStrings(const std::vector<char>& info, Checks& checks) {
    Translation* translation = nullptr;
    UINT size = 0;
    // The block is an array of 4-byte entries, so the equality is what demands a single one: two
    // translations would give a size of 8.
    if (!checks.That(
            VerQueryValueA(info.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &size) &&
                size == sizeof *translation,
            "not exactly one translation")) {
        return;
    }
    char block[64];
    // The table's name is language and code page, four hex digits each: 0x0409 and 0x04b0 give
    // 040904b0. The trailing backslash lets a string's name be appended directly.
    std::snprintf(block, sizeof block, "\\StringFileInfo\\%04x%04x\\", translation->language, translation->codePage);
    const struct {
        const char* name;
        const char* expected;
    } strings[] = {
        {"ProductName", "Brindle"},
        {"FileVersion", BRINDLE_EXPECTED_VERSION},
        {"ProductVersion", BRINDLE_EXPECTED_VERSION},
        {"LegalCopyright", BRINDLE_EXPECTED_COPYRIGHT},
        {"CompanyName", BRINDLE_EXPECTED_COMPANY},
        {"OriginalFilename", "brindle.dll"},
    };
    for (const auto& string : strings) {
        char* value = nullptr;
        UINT length = 0;
        const std::string path = block + std::string(string.name);
        const bool found = VerQueryValueA(info.data(), path.c_str(), reinterpret_cast<void**>(&value), &length);
        // value is set only by a successful query, so a missing string is replaced by a marker. It
        // then fails the comparison below and the loop still goes on to the other names.
        const std::string text = found ? std::string(value) : "(missing)";
        checks.That(text == string.expected,
                    std::string(string.name) + " is '" + text + "', not '" + string.expected + "'");
    }
}

} // namespace
} // namespace brindle::client_test

int main() {
    using namespace brindle::client_test;
    Checks checks;
    // The current directory's, not the one beside this program.
    const char* library = ".\\brindle.dll";
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(library, &ignored);
    std::vector<char> info(size);
    // A size of 0 means the lookup failed; the test short-circuits there, so the empty buffer is
    // not passed on.
    if (checks.That(size != 0 && GetFileVersionInfoA(library, 0, size, info.data()),
                    "brindle.dll has no version resource")) {
        CheckFixedPart(info, checks);
        CheckStrings(info, checks);
    }
    return checks.Finish("version resource of brindle.dll");
}
