/*
 * Starts the library, then foretells its draws without advancing the library's own engine.
 */
#include "support/library_calls.h"

#include "brindle/release.hpp"
#include "core/process_state.h"

namespace brindle::testing {

std::vector<std::string> NextDrawnIds(int n) {
    lib::BlockMt19937 engine = lib::NameEngine;
    // A distribution may keep values between draws, so its state is copied too.
    auto distribution = lib::NameDistribution;
    std::vector<std::string> ids;
    for (int k = 0; k < n; ++k)
        ids.emplace_back(lib::ColorPool.Drawable(static_cast<std::size_t>(distribution(engine))));
    return ids;
}

void StartLibrary() {
    ReleaseItem(static_cast<Item3*>(GetItem(3, "Start Up")));
    ASSERT_TRUE(lib::Initialised);
}

} // namespace brindle::testing
