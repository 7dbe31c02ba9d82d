#include "calendar/first_outputs.h"

#include <algorithm>

#include "calendar/first_output_pass.h"

namespace brindle::lib {
namespace {

// The richest set this processor can run, chosen on first use.
const FirstOutputPasses& ChosenPasses() noexcept {
    static const FirstOutputPasses& chosen = []() -> const FirstOutputPasses& {
        const FirstOutputPassSets built = BuiltFirstOutputPasses();
        std::size_t best = 0;
        for (std::size_t k = 1; k < built.count; ++k) {
            if (built.sets[k].usable()) best = k;
        }
        return built.sets[best];
    }();
    return chosen;
}

} // namespace

void FirstOutputs(const std::uint32_t* seeds, std::uint32_t* outputs, std::size_t count) noexcept {
    if (count == 1) {
        outputs[0] = SpeculatedFirstOutput(seeds[0]);
        return;
    }
    const FirstOutputPasses& passes = ChosenPasses();
    // A pass costs about as much for a few words as for one: a pass takes as
    // many words as the seeds fill, the lanes of its last word left over
    // filled with copies and their outputs dropped.
    const std::size_t most = passes.words * passes.wordLanes;
    for (std::size_t start = 0; start < count; start += most) {
        const std::size_t here = std::min(most, count - start);
        // One seed past whole words runs beside them at no cost; more take
        // a word of their own.
        const bool oneMore = passes.withOneMore != nullptr && here > passes.wordLanes && here % passes.wordLanes == 1;
        const std::size_t words = oneMore ? here / passes.wordLanes : (here + passes.wordLanes - 1) / passes.wordLanes;
        const std::size_t filled = words * passes.wordLanes + (oneMore ? 1 : 0);
        std::uint32_t lanes[SideBySideLanes + 1];
        std::uint32_t results[SideBySideLanes + 1];
        for (std::size_t k = 0; k < filled; ++k) lanes[k] = seeds[start + (k < here ? k : 0)];
        (oneMore ? passes.withOneMore : passes.fitted)[words - 1](lanes, results);
        std::copy_n(results, here, outputs + start);
    }
}

} // namespace brindle::lib
