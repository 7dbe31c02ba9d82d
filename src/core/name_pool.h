// The colour names read from "Colors.txt", and the ones an identifier may be
// drawn from: two words split by one space, each starting with a capital A
// to Z.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brindle {

bool IsDrawableName(std::string_view name);

class NamePool {
public:
    bool empty() const { return names_.empty(); }
    std::size_t size() const { return names_.size(); }

    // Takes the names of one load; on failure the pool is left as it was.
    void Assign(std::vector<std::string> names);

    // The drawable names in file order, a name listed twice counting twice.
    std::size_t DrawableCount() const { return drawable_.size(); }
    const std::string& Drawable(std::size_t k) const { return names_[drawable_[k]]; }

    // How many different texts are among the drawable names; counted on
    // first use after each load.
    std::size_t DistinctDrawableCount();

private:
    std::vector<std::string> names_;
    std::vector<std::uint32_t> drawable_;
    std::optional<std::size_t> distinct_;
};

} // namespace brindle
