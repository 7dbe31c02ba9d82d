// The colour lists the benchmarks run on, each a "Colors.txt" in a directory
// of its own inside a temporary directory that lives as long as the object.
#pragma once

#include <string>
#include <vector>

#include "core/name_pool.h"

namespace brindle::bench {

enum class Pool {
    Default,   // a copy of the list the library ships with
    Dense,     // 100 of its names and nothing else
    Sparse,    // the same 100 names spread over 1,000,000 lines without a space
    Different, // 1,000,000 different drawable names: a dense list
    Large,     // the default list's names again and again, as many as asked for
};

inline constexpr int SparseLines = 1'000'000;
inline constexpr int DifferentNames = 1'000'000;

// The names of the large list unless the command line asks for another size.
inline constexpr long DefaultLargeNames = 8'000'000;

class Fixtures {
public:
    // largeNames: how many names the large list has, written when first used.
    explicit Fixtures(long largeNames);
    ~Fixtures();
    Fixtures(const Fixtures&) = delete;
    Fixtures& operator=(const Fixtures&) = delete;

    std::string ColorsFile(Pool pool) const;
    long LargeNames() const { return largeNames_; }

    // The drawable names of the default list, in file order.
    const std::vector<std::string>& DefaultNames() const { return defaultNames_; }

    // Makes pool's list the library's colour pool, loading it as the first
    // call would (from the current directory) unless it is loaded already,
    // and starts the library if nothing has yet.
    void Use(Pool pool);

    // pool's list loaded into a pool of its own, as the first call loads it.
    lib::NamePool Load(Pool pool) const;

    // Makes the current directory pool's, without loading anything: for
    // benchmarks that load the list themselves. The next Use loads again.
    void EnterWithoutLoading(Pool pool);

private:
    void WriteLargeList();

    std::string Directory(Pool pool) const;

    std::string root_;
    long largeNames_;
    bool largeWritten_ = false;
    std::vector<std::string> defaultNames_;
    bool loaded_ = false;
    Pool current_ = Pool::Default;
};

} // namespace brindle::bench
