#include "core/name_pool.h"

#include <unordered_set>
#include <utility>

#include "core/capital_letter.h"

namespace brindle {

bool IsDrawableName(std::string_view name) {
    const std::size_t space = name.find(' ');
    return space != std::string_view::npos && space == name.rfind(' ') && space + 1 < name.size() &&
           IsCapitalLetter(name.front()) && IsCapitalLetter(name[space + 1]);
}

void NamePool::Assign(std::vector<std::string> names) {
    std::vector<std::uint32_t> drawable;
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (IsDrawableName(names[k])) drawable.push_back(static_cast<std::uint32_t>(k));
    }
    names_ = std::move(names);
    drawable_ = std::move(drawable);
    distinct_.reset();
}

std::size_t NamePool::DistinctDrawableCount() {
    if (!distinct_) {
        std::unordered_set<std::string_view> seen;
        seen.reserve(drawable_.size());
        for (const std::uint32_t k : drawable_) seen.insert(names_[k]);
        distinct_ = seen.size();
    }
    return *distinct_;
}

} // namespace brindle
