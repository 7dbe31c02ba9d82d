/*
 * Readies the process-wide state for drawing names; a repeated call reseeds CodeEngine but keeps
 * colours already loaded.
 */
#include "core/initialise.h"

#include <cstdint>
#include <ctime>

#include "core/identifiers.h"
#include "core/process_state.h"

namespace brindle::lib {

void Initialise() {
    CodeEngine.seed(static_cast<std::uint32_t>(static_cast<std::uint64_t>(std::time(nullptr))));
    LoadColors();
    Initialised = true;
}

} // namespace brindle::lib
