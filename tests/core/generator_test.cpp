// The factory's own checks, where the entry points cannot reach them: every
// entry point names a valid structure kind.
#include "core/generator.h"

#include <gtest/gtest.h>

#include <climits>
#include <tuple>

#include "core/failure.h"
#include "core/process_state.h"
#include "support/fresh_process.h"

namespace brindle::testing {
namespace {

TEST(Generator, StructureKindIsCheckedBeforeTypeAndCount) {
    InFreshProcess("Alice Blue\nCarol Dune\nSky Blue\nRed\nMoss Green\n", [] {
        for (const auto& [kind, type, count] : {std::tuple{6, 0, 0}, {0, 1, 1}, {INT_MIN, 1, 1}, {INT_MAX, 0, 0}}) {
            try {
                lib::TheGenerator.CreateStruct(kind, type, count);
                ADD_FAILURE() << "kind " << kind << " accepted";
            } catch (const lib::Failure& failure) {
                EXPECT_STREQ(failure.what(), "Illegal struct type");
            }
        }
    });
}

} // namespace
} // namespace brindle::testing
