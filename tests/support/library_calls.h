// Short forms for tests that call the entry points in a fresh process.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brindle.h"
#include "support/fresh_process.h"

namespace brindle::testing {

// Expects the call to have failed with exactly one line holding message.
inline void ExpectFailure(const Outcome& outcome, const std::string& message) {
    EXPECT_EQ(outcome.result, nullptr);
    EXPECT_EQ(outcome.output, message + "\n");
}

// Expects the call to have succeeded without printing anything.
inline void ExpectSuccess(const Outcome& outcome) {
    EXPECT_NE(outcome.result, nullptr);
    EXPECT_EQ(outcome.output, "");
}

// The next n identifiers the library will draw, worked out on copies of its
// engine and distribution. The library must be initialised.
std::vector<std::string> NextDrawnIds(int n);

// Starts the library without drawing anything.
void StartLibrary();

} // namespace brindle::testing
