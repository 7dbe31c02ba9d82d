// The passes of FirstOutputs where no vector clones are built: plain code,
// whose independent lanes the compiler may still interleave or vectorise.
#include "calendar/first_output_pass.h"

namespace brindle::lib {
namespace {

template <std::size_t Lanes>
void PlainPass(const std::uint32_t* seeds, std::uint32_t* outputs) noexcept {
    FirstOutputPass<std::uint32_t, Lanes>(seeds, outputs);
}

bool Always() noexcept { return true; }

const FirstOutputPasses Sets[] = {
    {"plain", PlainPass<1>, PlainPass<4>, PlainPass<16>, FourPassesOf16<PlainPass<16>>, Always}};

} // namespace

FirstOutputPassSets BuiltFirstOutputPasses() noexcept { return {Sets, 1}; }

} // namespace brindle::lib
