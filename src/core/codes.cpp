#include "core/codes.h"

#include <random>

#include "core/generator.h"
#include "core/process_state.h"

namespace brindle::lib {

Code CodeFromReal(double x) {
    if (x > -1.0 && x < 4294967296.0) return static_cast<Code>(x);
    return 4294967295U;
}

Code Generator::RandomCode() {
    // A fresh distribution for every draw, so no second variate is carried over.
    std::normal_distribution<double> codes(CodeMean, CodeSigma);
    return CodeFromReal(codes(CodeEngine));
}

} // namespace brindle::lib
