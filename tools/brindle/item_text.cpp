/*
 * Writes an item view as one line, built from the inside out: sub-fields, then the third field,
 * then the whole item. Each function returns a string and prints nothing.
 */
#include "item_text.h"

#include <string>
#include <variant>

#include "escape.h"

namespace brindle::viewer {
namespace {

std::string OwnedMark(Holding holding) { return holding == Holding::Owned ? "-> " : ""; }

std::string SubFieldText(const SubField& field) {
    std::string text = field.name + ' ' + OwnedMark(field.holding);
    // Tested before the value: a null owned month also holds an empty string, which would
    // otherwise come out as "".
    if (field.null) return text + "null";
    if (const auto* number = std::get_if<std::int32_t>(&field.value)) return text + std::to_string(*number);
    return text + QuotedText(std::get<std::string>(field.value));
}

} // namespace

std::string ThirdFieldText(const ThirdField& field) {
    std::string text = OwnedMark(field.holding);
    if (field.null) return text + "null";
    if (field.record.empty()) return text + QuotedText(field.text);
    text += field.record + " {";
    // The first field follows the brace after a space, later ones follow a comma and a space.
    const char* separator = " ";
    for (const SubField& sub : field.subFields) {
        text += separator + SubFieldText(sub);
        separator = ", ";
    }
    return text + " }";
}

std::string ItemFieldsText(const ItemView& item) {
    return "Id " + (item.idNull ? std::string("null") : QuotedText(item.id)) + ", Code " + std::to_string(item.code) +
           ", " + item.third.name + ' ' + ThirdFieldText(item.third);
}

std::string ItemLine(const ItemView& item) { return item.record + " { " + ItemFieldsText(item) + " }"; }

} // namespace brindle::viewer
