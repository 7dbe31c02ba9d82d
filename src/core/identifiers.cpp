#include "core/identifiers.h"

#include <cstring>
#include <limits>
#include <string_view>
#include <utility>

#include "brindle/item_texts.hpp"
#include "core/color_file.h"
#include "core/failure.h"
#include "core/generator.h"
#include "core/process_state.h"

namespace brindle::lib {

bool IsValidClientId(const char* text) {
    const std::string_view id(text);
    return IsTwoWordName(id) && id.find_first_of(IdForbidden) == std::string_view::npos;
}

OwnedText CopyClientId(const char* text) {
    if (!IsValidClientId(text)) throw Failure(message::IllegalItemId);
    return CopyText(text);
}

void LoadColors() {
    if (!ColorPool.empty()) return;
    // Read into a pool of its own: on failure ColorPool is left as it was.
    NamePool pool;
    ReadColorNames("Colors.txt", pool);
    pool.Trim();
    ColorPool = std::move(pool);
    // An empty range is never set up: with nothing drawable every draw fails
    // before it reaches the distribution.
    const std::size_t drawable = ColorPool.DrawableCount();
    if (drawable > 0) {
        NameDistribution = std::uniform_int_distribution<std::int32_t>(0, static_cast<std::int32_t>(drawable - 1));
    }
}

PoolName Generator::DrawName() {
    return ColorPool.DrawableName(static_cast<std::size_t>(NameDistribution(NameEngine)));
}

OwnedText Generator::RandomId() {
    if (ColorPool.DrawableCount() == 0) throw Failure(message::NoDrawableId);
    return CopyText(DrawName().text);
}

} // namespace brindle::lib
