#include "fixture.h"

namespace brindle::client_test {
namespace {

// 12 x 10 = 120 two-word names, more than the 100 items of the largest structure.
constexpr const char* FirstWords[] = {"Amber", "Brick", "Cedar", "Dusty", "Ember", "Frost",
                                      "Grape", "Hazel", "Ivory", "Jade",  "Khaki", "Lemon"};
constexpr const char* SecondWords[] = {"Ash", "Blue", "Cream", "Dawn", "Earth", "Fern", "Gold", "Haze", "Ink", "Jet"};

// Lines not made of two words with capital initials.
constexpr const char* Undrawable[] = {"navy blue", "Teal", "Sea  Green", ""};

} // namespace

const std::set<std::string>& FixtureNames() {
    static const std::set<std::string> names = [] {
        std::set<std::string> all;
        for (const char* first : FirstWords) {
            for (const char* second : SecondWords) all.insert(std::string(first) + " " + second);
        }
        return all;
    }();
    return names;
}

std::string FixtureColors() {
    std::string content;
    for (const char* line : Undrawable) content += std::string(line) + "\r\n";
    for (const std::string& name : FixtureNames()) content += name + "\r\n";
    return content;
}

} // namespace brindle::client_test
