// brindle/struct_kinds.hpp: kind number N is StructKind<N>, and
// GetStruct(kind, ...) calls the kind's own function, and none at all for a
// kind that has none.
#include <gtest/gtest.h>

#include <climits>

#include "brindle/check.hpp"
#include "brindle/release.hpp"
#include "brindle/struct_kinds.hpp"
#include "core/process_state.h"
#include "support/fresh_process.h"
#include "support/library_calls.h"

namespace brindle::testing {
namespace {

TEST(StructKinds, EachNumberVisitsItsKindAndNoOtherNumberVisitsAny) {
    for (int kind = FirstStructKind; kind <= LastStructKind; ++kind) {
        int visited = 0;
        // The number is read from the type of the entry handed over, not from the loop variable,
        // so a dispatch to the wrong kind shows.
        EXPECT_TRUE(VisitStructKind(kind, [&](auto entry) { visited = decltype(entry)::Number; }));
        EXPECT_EQ(visited, kind);
    }
    for (const int kind : {INT_MIN, -1, 0, 6, INT_MAX}) {
        bool called = false;
        EXPECT_FALSE(VisitStructKind(kind, [&](auto) { called = true; })) << kind;
        EXPECT_FALSE(called) << kind;
    }
}

TEST(GetStruct, CallsTheFunctionOfItsKindAndNoneForOtherNumbers) {
    InFreshProcess("Alice Blue\nBright Red\nCool Grey\n", [] {
        // Type 1 and two items are legal arguments, so only the kind can be the cause of the null
        // result. These calls must come before the loop over real kinds, which initialises the
        // library.
        for (const int kind : {0, 6, -1}) {
            const Outcome outcome = Capture([kind] { return GetStruct(kind, 1, 2); });
            EXPECT_EQ(outcome.result, nullptr) << kind;
            EXPECT_EQ(outcome.output, "") << kind;
        }
        // Needs the fresh process: in one where an earlier test had used the library, the flag
        // could already be set.
        EXPECT_FALSE(lib::Initialised) << "a kind without a function called the library";

        for (int kind = FirstStructKind; kind <= LastStructKind; ++kind) {
            const Outcome outcome = Capture([kind] { return GetStruct(kind, 3, 2); });
            ExpectSuccess(outcome);
            // The last argument is the item count asked for, and an empty problem text means the
            // structure passed.
            EXPECT_EQ(CheckStruct(kind, 3, outcome.result, 2).problem, "") << kind;
            ReleaseStruct(kind, 3, outcome.result);
        }
    });
}

} // namespace
} // namespace brindle::testing
