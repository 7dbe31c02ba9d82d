// A client that sets a global locale with digit grouping and only then loads
// the library: the library's texts must keep their plain digits.
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <locale>

#include "brindle.h"
#include "brindle/release.hpp"

namespace {

// Groups of one digit with a comma between them: a number streamed under this locale turns 2019
// into "2,0,1,9", so a text the library formats with the global locale cannot pass by chance.
struct Grouping : std::numpunct<char> {
    char do_thousands_sep() const override { return ','; }
    std::string do_grouping() const override { return "\1"; }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    // The locale object takes ownership of the facet, hence no delete. Setting it before dlopen
    // matters: a stream copies the global locale when it is built, even one built while the
    // library loads.
    std::locale::global(std::locale(std::locale::classic(), new Grouping));
    void* library = dlopen(argv[1], RTLD_NOW);
    if (library == nullptr) {
        std::printf("cannot load %s: %s\n", argv[1], dlerror());
        return 1;
    }
    using GetItemFunction = void* (*)(int, const char*);
    const auto getItem = reinterpret_cast<GetItemFunction>(dlsym(library, "GetItem"));
    auto* date = static_cast<Item4*>(getItem(4, "Alice Blue"));
    auto* time = static_cast<Item1*>(getItem(1, "Alice Blue"));
    // The null tests and the length come first, so that offset 6, where the year of a
    // ten-character date starts, lies inside the text.
    const bool plain = date != nullptr && time != nullptr && std::strlen(date->Calendar) == 10 &&
                       std::strcmp(date->Calendar + 6, "2019") == 0 && std::strlen(time->Clock) == 8;
    std::printf("%s %s\n", date ? date->Calendar : "(null)", time ? time->Clock : "(null)");
    brindle::ReleaseItem(date);
    brindle::ReleaseItem(time);
    return plain ? 0 : 1;
}
