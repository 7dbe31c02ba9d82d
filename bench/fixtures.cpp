/*
 * Writes the colour lists into a temporary directory tree and switches the library between them.
 * The constructor derives the smaller lists from the default one, while the large list waits until
 * a benchmark enters its directory. Use and EnterWithoutLoading change the process's current
 * directory, because the library loads its list from there, and current_ and loaded_ record what
 * its global pool holds. The destructor leaves the tree and deletes it.
 */
#include "fixtures.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "bench_paths.h"
#include "core/color_file.h"
#include "core/identifiers.h"
#include "core/initialise.h"
#include "core/name_pool.h"
#include "core/process_state.h"

namespace brindle::bench {
namespace {

namespace fs = std::filesystem;

constexpr int DenseNames = 100;

const char* DirectoryName(Pool pool) {
    switch (pool) {
    case Pool::Default: return "default";
    case Pool::Dense: return "dense";
    case Pool::Sparse: return "sparse";
    case Pool::Different: return "different";
    case Pool::Large: return "large";
    }
    // Reached only for a value outside the enumeration.
    return "default";
}

std::string MakeTemporaryDirectory() {
    // mkdtemp replaces the X's in place, so pattern must be writable and afterwards holds the name
    // of the directory created.
    std::string pattern = (fs::temp_directory_path() / "brindle-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), "mkdtemp");
    return pattern;
}

std::vector<std::string> DrawableNames(const char* path) {
    lib::NamePool pool;
    lib::ReadColorNames(path, pool);
    std::vector<std::string> drawable;
    // Each name is copied into a string of its own, since pool ends with this function.
    for (std::size_t k = 0; k < pool.DrawableCount(); ++k) drawable.emplace_back(pool.Drawable(k));
    return drawable;
}

// Every k-th name, so that the short list keeps the long one's mix of lengths.
std::vector<std::string> SpreadSample(const std::vector<std::string>& names, std::size_t count) {
    if (names.size() < count) throw std::runtime_error("the default colour list is too short for the dense pool");
    std::vector<std::string> sample;
    // The check above makes step at least 1 and keeps k * step in range: 750 names and a count of
    // 100 give step 7 and a last index of 693.
    const std::size_t step = names.size() / count;
    for (std::size_t k = 0; k < count; ++k) sample.push_back(names[k * step]);
    return sample;
}

std::string WithoutSpaces(std::string name) {
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return name;
}

void WriteLines(const fs::path& file, const std::vector<std::string>& lines) {
    std::ofstream out(file, std::ios::binary);
    for (const std::string& line : lines) out << line << '\n';
    // Stream errors stick, so one test after the loop also catches a failed open.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// The names at every (lines / names)-th line; every other line is a name of
// the default list run together and numbered, so it holds no space.
void WriteSparse(const fs::path& file, const std::vector<std::string>& names, const std::vector<std::string>& fillers) {
    std::ofstream out(file, std::ios::binary);
    const int every = SparseLines / static_cast<int>(names.size());
    for (int line = 0; line < SparseLines; ++line) {
        if (line % every == 0) {
            out << names[static_cast<std::size_t>(line / every)] << '\n';
        } else {
            out << fillers[static_cast<std::size_t>(line) % fillers.size()] << line << '\n';
        }
    }
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// Every default name again with a number of its own after it, round after
// round, so that no two lines are the same and every one is drawable.
void WriteDifferent(const fs::path& file, const std::vector<std::string>& names) {
    std::ofstream out(file, std::ios::binary);
    for (int line = 0; line < DifferentNames; ++line) {
        out << names[static_cast<std::size_t>(line) % names.size()] << line / static_cast<int>(names.size()) << '\n';
    }
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void WriteCycled(const fs::path& file, const std::vector<std::string>& names, long count) {
    std::ofstream out(file, std::ios::binary);
    for (long line = 0; line < count; ++line) out << names[static_cast<std::size_t>(line) % names.size()] << '\n';
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void EnterDirectory(const std::string& directory) {
    if (chdir(directory.c_str()) != 0) throw std::system_error(errno, std::generic_category(), "chdir");
}

} // namespace

// The directories come first because the lists are written into them, and defaultNames_ must be
// filled before the dense, sparse and different lists are derived from it.
Fixtures::Fixtures(long largeNames) : root_(MakeTemporaryDirectory()), largeNames_(largeNames) {
    for (const Pool pool : {Pool::Default, Pool::Dense, Pool::Sparse, Pool::Different, Pool::Large}) {
        fs::create_directory(Directory(pool));
    }
    fs::copy_file(DefaultColorsPath, ColorsFile(Pool::Default));

    defaultNames_ = DrawableNames(DefaultColorsPath);
    // This also throws when the default list has fewer than DenseNames names, so the modulo by the
    // list's size in the writers never divides by zero.
    const std::vector<std::string> dense = SpreadSample(defaultNames_, DenseNames);
    WriteLines(ColorsFile(Pool::Dense), dense);

    std::vector<std::string> fillers;
    for (const std::string& name : defaultNames_) fillers.push_back(WithoutSpaces(name));
    WriteSparse(ColorsFile(Pool::Sparse), dense, fillers);

    std::vector<std::string> different = defaultNames_;
    // A name occurring twice would give the same line twice in one round. unique drops only
    // neighbouring duplicates, hence the sort, done on a copy because defaultNames_ keeps file
    // order.
    std::sort(different.begin(), different.end());
    different.erase(std::unique(different.begin(), different.end()), different.end());
    WriteDifferent(ColorsFile(Pool::Different), different);
}

void Fixtures::WriteLargeList() {
    if (largeWritten_) return;
    WriteCycled(ColorsFile(Pool::Large), defaultNames_, largeNames_);
    // Set only after the write succeeded, so a write that threw is tried again at the next use.
    largeWritten_ = true;
}

Fixtures::~Fixtures() {
    std::error_code ignored;
    // The current directory may lie inside root_, so the process moves out before the tree is
    // removed. Failures of either step are ignored.
    fs::current_path(fs::temp_directory_path(), ignored);
    fs::remove_all(root_, ignored);
}

std::string Fixtures::Directory(Pool pool) const { return (fs::path(root_) / DirectoryName(pool)).string(); }

std::string Fixtures::ColorsFile(Pool pool) const { return (fs::path(Directory(pool)) / "Colors.txt").string(); }

void Fixtures::Use(Pool pool) {
    // Both conditions are needed: EnterWithoutLoading sets current_ without loading, so a matching
    // pool alone does not prove that its list is in ColorPool.
    if (loaded_ && current_ == pool) return;
    EnterWithoutLoading(pool);
    // Starts from an empty pool, so nothing of the previous list remains when LoadColors reads the
    // current directory's file.
    lib::ColorPool = lib::NamePool();
    lib::LoadColors();
    lib::ColorPool.DistinctDrawableCount(); // counted once here rather than in a timed call
    if (!lib::Initialised) lib::Initialise();
    // Set last, so that if a step above throws, the next Use loads again.
    loaded_ = true;
}

// Reads by path into a local pool, leaving the current directory and ColorPool alone. It does not
// write the large list, which must have been entered once before it can be loaded here.
lib::NamePool Fixtures::Load(Pool pool) const {
    lib::NamePool loaded;
    lib::ReadColorNames(ColorsFile(pool).c_str(), loaded);
    loaded.Trim();
    return loaded;
}

void Fixtures::EnterWithoutLoading(Pool pool) {
    if (pool == Pool::Large) WriteLargeList();
    EnterDirectory(Directory(pool));
    current_ = pool;
    // Cleared even when pool was already current, since the caller may change ColorPool itself.
    loaded_ = false;
}

} // namespace brindle::bench
