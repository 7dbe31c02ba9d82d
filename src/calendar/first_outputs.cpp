#include "calendar/first_outputs.h"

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
    const FirstOutputPasses& passes = ChosenPasses();
    if (count == 0) return;
    if (count == 1) {
        passes.one(seeds, outputs);
        return;
    }
    // A pass costs about as much for few lanes as for all of its lanes, so
    // the narrowest that holds them all runs, the lanes left over filled
    // with copies and their outputs dropped.
    std::uint32_t lanes[SideBySideLanes];
    std::uint32_t results[SideBySideLanes];
    const std::size_t width = count <= 4 ? 4 : count <= 16 ? 16 : SideBySideLanes;
    for (std::size_t k = 0; k < width; ++k) lanes[k] = seeds[k < count ? k : 0];
    (width == 4 ? passes.four : width == 16 ? passes.sixteen : passes.sixtyFour)(lanes, results);
    for (std::size_t k = 0; k < count; ++k) outputs[k] = results[k];
}

} // namespace brindle::lib
