// Memory running out while the colour list is opened, inside the C library's
// own stream (fdopen allocates its buffer): the call fails with
// std::bad_alloc, not as if the file could not be opened. fdopen is taken
// over in this binary, failing on demand and otherwise passing on.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <string_view>

#include "core/color_file.h"

namespace {
bool fdopenRunsOutOfMemory = false;
} // namespace

extern "C" std::FILE* fdopen(int descriptor, const char* mode) {
    if (fdopenRunsOutOfMemory) {
        errno = ENOMEM;
        return nullptr;
    }
    using Real = std::FILE* (*)(int, const char*);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "fdopen"));
    return real(descriptor, mode);
}

namespace brindle::lib {
namespace {

struct Count : NameSink {
    void Add(std::string_view) override { ++names; }
    int names = 0;
};

TEST(ColorFile, MemoryRunningOutWhileOpeningIsBadAlloc) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("brindle-colors-memory-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::ofstream(path) << "Navy Blue\n";
    Count count;
    fdopenRunsOutOfMemory = true;
    EXPECT_THROW(ReadColorNames(path.c_str(), count), std::bad_alloc);
    fdopenRunsOutOfMemory = false;
    ReadColorNames(path.c_str(), count);
    EXPECT_EQ(count.names, 1);
    std::filesystem::remove(path);
}

} // namespace
} // namespace brindle::lib
