// What one item holds, read field by field from its record, in a form the
// printers share: the record's name, Id, Code and the third field in the
// record's own form (text, owned sub-record or sub-record held in place).
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace brindle::viewer {

// How a record holds a value: by an owned pointer or in its own fields.
enum class Holding { Owned, InPlace };

// One field of a sub-record: a number, or a text (AbbrDate's in-place month,
// NameDate's owned month). A null owned text has no value.
struct SubField {
    std::string name;
    std::variant<std::int32_t, std::string> value;
    Holding holding = Holding::InPlace;
    bool null = false;
};

// The field between Code and Next: Clock or Calendar.
struct ThirdField {
    std::string name;
    Holding holding = Holding::InPlace;
    bool null = false;               // an owned part whose pointer is null
    std::string record;              // sub-record type; empty for a text
    std::string text;                // the text, when record is empty
    std::vector<SubField> subFields; // the sub-record's fields, when record is set
};

struct ItemView {
    std::string record; // "Item1" ... "Item10"
    bool idNull = false;
    std::string id;
    std::uint32_t code = 0;
    ThirdField third;
};

// Reads an item of type itemType (1 to 10, record Item1 ... Item10).
ItemView ViewItem(int itemType, const void* item);

} // namespace brindle::viewer
