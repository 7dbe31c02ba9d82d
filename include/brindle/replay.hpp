// Keeping what made a test fail: an item or a whole structure written as
// JSON text (the viewer's --format json, byte for byte), rebuilt from that
// text in any later run exactly as it was, and a structure shrunk to the
// fewest items for which the test still fails.
//
//   std::ofstream("failing.json") << brindle::StructToJson(4, 9, root);
//   ...
//   const brindle::Replayed kept = brindle::FromJson(textOfTheFile);
//   void* smallest = brindle::ShrinkStruct(kept.structKind, kept.itemType, kept.root,
//                                          [](const void* root) { return !MyCodeWorksOn(root); });
//
// What FromJson rebuilds is made as the library makes what it hands out:
// records, sub-records and nodes with new, texts and tables with new[], in
// the module that includes this header (on Windows that module's C
// runtime, as the library's parts are). brindle/release.hpp,
// brindle/release.h and brindle/check.hpp treat it as the library's own.
#include "brindle/cxx17.hpp"
#if BRINDLE_CXX17 && !defined(BRINDLE_REPLAY_HPP)
#define BRINDLE_REPLAY_HPP

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "brindle.h"

namespace brindle {

// ---- Writing ----------------------------------------------------------------

// The JSON form of a structure of kind structKind (1 to 5) built of items of
// type itemType (1 to 10), exactly as `brindle struct KIND TYPE COUNT --format
// json` prints it; of one item (Next is not followed), as `brindle item TYPE
// --format json` does. Texts are written as UTF-8: a byte of an Id that is
// not part of valid UTF-8 is written as U+FFFD. The structure is walked as
// brindle/walk.hpp walks it, so it must be sound (brindle/check.hpp); null
// parts of an item are written as null. Throws std::invalid_argument for a
// kind or type outside those ranges.
inline std::string StructToJson(int structKind, int itemType, const void* root);
inline std::string ItemToJson(int itemType, const void* item);

// ---- Rebuilding -------------------------------------------------------------

// A rebuilt structure, or an item when structKind is 0. It belongs to the
// caller: release it with brindle/release.hpp (ReleaseStruct, ReleaseItem)
// or ReleaseReplayed.
struct Replayed {
    int structKind;
    int itemType;
    void* root;
};

// What FromJson says of a text it refuses: the line (counting from 1) and
// the field ("first[0].slots[2].items[1].Calendar.Day"; empty where the text
// is no JSON at all) where it found the fault, and what the fault is.
// what() is "line 12, field first[0]...Day: day 31 is not a day of month 9
// of 2019".
class ReplayError : public std::runtime_error {
public:
    ReplayError(std::size_t line, const std::string& field, const std::string& problem)
        : std::runtime_error("line " + std::to_string(line) + (field.empty() ? "" : ", field " + field) + ": " +
                             problem),
          line_(line) {}
    std::size_t Line() const noexcept { return line_; }

private:
    std::size_t line_;
};

// A fresh structure or item from its JSON form: the same records with the
// same fields in the same order, so that StructToJson or ItemToJson gives
// the text again, and sound by brindle/check.hpp. A text that is not such a
// structure or item is refused with a ReplayError: not JSON, cut short, an
// unknown record, items of two records in one structure, a field its record
// does not have (or one missing), an Id that is not two words split by one
// space each starting with a capital A to Z, a time or date that is not
// valid or not of 2019, letters out of order or an item under letters that
// are not its initials, an Id held twice, an itemCount outside 1 to 100 or
// other than the items there are. Nothing is left allocated then; memory
// running out is std::bad_alloc, likewise leaving nothing.
inline Replayed FromJson(std::string_view text);

// Releases what FromJson returned (nothing for a null root).
inline void ReleaseReplayed(const Replayed& replayed) noexcept;

// ---- Shrinking --------------------------------------------------------------

// The smallest structure for which stillFails(root), a bool(const void*)
// callable, stays true. It tries removing each item in walk order, with the
// LetterNode, table slot or first-level node the removal leaves empty (and
// Prior kept right in kinds 4 and 5), so that every structure stillFails
// sees is sound; it keeps a removal while stillFails stays true, and passes
// over the items again until a pass removes nothing. What is left is a
// structure from which no single item can be removed without stillFails
// turning false (and never fewer than one item). For n items stillFails is
// called at most n(n + 1)/2 + 1 times (5,051 for 100 items). Everything
// removed is released with delete and delete[].
//
// If stillFails(root) is false at the start, root is returned unchanged.
// ShrinkStruct takes root over and returns what is left of it; if
// stillFails throws, everything left is released and the exception passes
// on. Throws std::invalid_argument, touching nothing, for an unknown kind or
// type or a structure that is not sound.
template <class Pred>
void* ShrinkStruct(int structKind, int itemType, void* root, Pred stillFails);

} // namespace brindle

#include "brindle/detail/replay.hpp"

#endif
