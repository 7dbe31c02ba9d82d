// The passes of FirstOutputs where no vector clones are built: plain code,
// whose independent lanes the compiler may still interleave or vectorise.
#include "calendar/first_output_pass.h"

namespace brindle::lib {
namespace {

struct Plain {
    template <class Word, std::size_t Lanes>
    static void Pass(const std::uint32_t* seeds, std::uint32_t* outputs) noexcept {
        FirstOutputPass<Word, Lanes>(seeds, outputs);
    }
};

bool Always() noexcept { return true; }

constexpr auto PlainPasses = FittedPasses<Plain, std::uint32_t, 0>(std::make_index_sequence<MaxFittedWords>{});

// A word is one lane here: no lane more beside the words.
const FirstOutputPasses Sets[] = {{"plain", 1, MaxFittedWords, PlainPasses.data(), nullptr, Always}};

} // namespace

FirstOutputPassSets BuiltFirstOutputPasses() noexcept { return {Sets, 1}; }

} // namespace brindle::lib
