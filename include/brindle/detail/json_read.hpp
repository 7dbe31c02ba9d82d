// Reading JSON text into a tree of values, each with the line it starts on,
// for brindle/replay.hpp. Strict JSON: UTF-8 strings without raw control
// characters, no trailing commas, one value and nothing after it but white
// space. Nesting is limited far above what the structures' form needs, so
// that no text can exhaust the stack.
#include "brindle/cxx17.hpp"
// The interface first, so that this header can be included on its own.
#include "brindle/replay.hpp"
#if BRINDLE_CXX17 && !defined(BRINDLE_DETAIL_JSON_READ_HPP)
#define BRINDLE_DETAIL_JSON_READ_HPP

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "brindle/detail/check_text.hpp"
#include "brindle/detail/json_text.hpp"

namespace brindle::detail::json {

// Where a value lies in the text: the line it starts on and its field, as
// "first[0].slots[1].items[2].Calendar.Day".
struct Place {
    std::size_t line = 1;
    std::string field;

    // The root's field is empty, so a key directly below it stands without a dot: "first" at the
    // root, then "first[0].Letter" for the key Letter below "first[0]".
    Place Member(std::string_view key, std::size_t keyLine) const {
        return {keyLine, field.empty() ? std::string(key) : field + '.' + std::string(key)};
    }
    Place Element(std::size_t index, std::size_t elementLine) const {
        return {elementLine, field + '[' + std::to_string(index) + ']'};
    }
    [[noreturn]] void Refuse(const std::string& problem) const { throw ReplayError(line, field, problem); }
};

// Declared ahead because the two types nest: a Value holds a vector of Member, which may be of an
// incomplete type at that point, while a Member holds a whole Value and so must be defined second.
struct Member;

// One node of the tree. Its type tells which of the fields below carries the content; the rest
// keep their defaults. The texts are copies, so the tree does not depend on the text it was read
// from.
struct Value {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    Place place;
    bool boolean = false;
    std::string text; // a string's bytes, or a number as it is written
    std::vector<Value> elements;
    std::vector<Member> members;
};

struct Member {
    std::string key;
    Value value;
};

// Worded with its article so that it can stand within a sentence of a message.
inline const char* TypeName(Value::Type type) {
    switch (type) {
    case Value::Type::Null: return "null";
    case Value::Type::Bool: return "true or false";
    case Value::Type::Number: return "a number";
    case Value::Type::String: return "a text";
    case Value::Type::Array: return "an array";
    default: return "an object";
    }
}

// A recursive descent over one cursor: Parse looks at the first character and hands over to the
// reader of that type, and the array and object readers call Parse again for what they hold. Any
// mistake throws through Refuse, so a caller gets a whole tree or none. The cursor is not rewound,
// so a Reader serves a single call of Document.
class Reader {
public:
    // Keeps a view, not a copy: the characters must outlive the Reader.
    explicit Reader(std::string_view text) : text_(text) {}

    // The one value of the text.
    Value Document() {
        SkipSpace();
        if (at_ == text_.size()) Here().Refuse("not JSON: the text is empty");
        // Taken after the white space, so that the root's line is the one its value starts on.
        Value value = Parse(Place{line_, {}}, 0);
        SkipSpace();
        if (at_ != text_.size()) Here().Refuse("not JSON: " + Found() + " after the end of the JSON value");
        return value;
    }

private:
    // Far more than the form's item within a sub-record (five levels deep).
    static constexpr int DeepestNesting = 32;

    Place Here() const { return Place{line_, place_}; }

    // Describes the character at the cursor, which is why readers that have stepped past a wrong
    // character step back before they report it.
    std::string Found() const {
        if (at_ == text_.size()) return "the end of the text";
        return check::Letter(static_cast<unsigned char>(text_[at_]));
    }
    // The text ended where more must come, or something else came there.
    [[noreturn]] void Expected(const char* what) const {
        if (at_ == text_.size()) Here().Refuse(std::string("the text is cut short: expected ") + what);
        Here().Refuse(std::string("not JSON: expected ") + what + ", found " + Found());
    }

    // The one place where lines are counted. That is enough, since ParseString refuses a raw line
    // break and no other token can contain one.
    void SkipSpace() {
        for (; at_ < text_.size(); ++at_) {
            const char c = text_[at_];
            if (c == '\n') {
                ++line_;
            } else if (c != ' ' && c != '\t' && c != '\r') {
                return;
            }
        }
    }

    bool Take(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    // Does not look at what follows the word: of "truex" it takes "true", and the x is refused by
    // whoever expects a comma, a bracket or the end next.
    bool TakeWord(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    // Expects the cursor on the value's first character, white space already skipped. The root has
    // depth 0, so depth 32 is still read and 33 is refused before the recursion goes further.
    Value Parse(const Place& place, int depth) {
        if (depth > DeepestNesting) Here().Refuse("nested deeper than any item or structure is");
        place_ = place.field;
        Value value;
        value.place = place;
        if (at_ == text_.size()) Expected("a value");
        const char c = text_[at_];
        if (c == '{') {
            value.type = Value::Type::Object;
            ParseObject(value, depth);
        } else if (c == '[') {
            value.type = Value::Type::Array;
            ParseArray(value, depth);
        } else if (c == '"') {
            value.type = Value::Type::String;
            value.text = ParseString();
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            value.type = Value::Type::Number;
            value.text = ParseNumber();
        } else if (TakeWord("true") || TakeWord("false")) {
            value.type = Value::Type::Bool;
            // c was read before the word was taken, so it still holds the word's first letter.
            value.boolean = c == 't';
        } else if (TakeWord("null")) {
            value.type = Value::Type::Null;
        } else {
            Expected("a value");
        }
        // Values nested in this one have moved place_ to their own fields; a complaint about what
        // follows must name this one again.
        place_ = place.field;
        return value;
    }

    void ParseObject(Value& object, int depth) {
        ++at_;
        SkipSpace();
        if (Take('}')) return;
        for (;;) {
            SkipSpace();
            // Also refuses a trailing comma: after "," the loop comes back here and finds "}"
            // instead of a quote.
            if (at_ == text_.size() || text_[at_] != '"') Expected("a field name in double quotes");
            const std::size_t keyLine = line_;
            std::string key = ParseString();
            for (const Member& member : object.members) {
                if (member.key == key) object.place.Member(key, keyLine).Refuse("given twice");
            }
            SkipSpace();
            if (!Take(':')) Expected("':' after a field name");
            SkipSpace();
            Place place = object.place.Member(key, keyLine);
            // The value may start on a later line than its key, and its place records where the
            // value itself starts.
            place.line = line_;
            object.members.push_back({std::move(key), Parse(place, depth + 1)});
            SkipSpace();
            if (Take('}')) return;
            if (!Take(',')) Expected("',' or '}' after a field");
        }
    }

    void ParseArray(Value& array, int depth) {
        ++at_;
        SkipSpace();
        if (Take(']')) return;
        for (;;) {
            SkipSpace();
            // The size before the insertion is the new entry's index: 0 for the first. In "[1,]"
            // Parse meets the "]" and refuses it as no value.
            array.elements.push_back(Parse(array.place.Element(array.elements.size(), line_), depth + 1));
            // A missing comma or bracket is a fault of the array, so it is named rather than the
            // entry just read.
            place_ = array.place.field;
            SkipSpace();
            if (Take(']')) return;
            if (!Take(',')) Expected("',' or ']' after an entry");
        }
    }

    // A number as JSON writes it; what it stands for is judged where it is used.
    std::string ParseNumber() {
        const std::size_t start = at_;
        Take('-');
        // A leading zero stands alone: of "01" just the 0 is taken, and the caller then refuses
        // the 1.
        if (!Take('0')) {
            if (!Digits()) Expected("a digit");
        }
        if (Take('.') && !Digits()) Expected("a digit after '.'");
        if (Take('e') || Take('E')) {
            // At most one sign is taken; in "1e+-5" the minus is then refused as no digit.
            if (!Take('+')) Take('-');
            if (!Digits()) Expected("a digit in the exponent");
        }
        return std::string(text_.substr(start, at_ - start));
    }

    // Tells whether at least one digit was taken.
    bool Digits() {
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
        return at_ > start;
    }

    unsigned HexDigit() {
        if (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
            if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
            if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
            // Back onto the wrong character, so that Expected reports that one and not its
            // successor.
            --at_;
        }
        Expected("four hexadecimal digits after \\u");
    }

    // Most significant digit first: "00E9" gives 14 * 16 + 9 = 233.
    unsigned FourHexDigits() {
        unsigned value = 0;
        for (int k = 0; k < 4; ++k) value = value * 16 + HexDigit();
        return value;
    }

    // The lead byte takes the top bits and each further byte six more: 0xE9 becomes C3 A9, 0x20AC
    // becomes E2 82 AC. Unicode has refused lone surrogates before, so none is encoded here.
    static void AppendUtf8(std::string& out, std::uint32_t code) {
        const auto byte = [&out](std::uint32_t b) { out += static_cast<char>(static_cast<unsigned char>(b)); };
        if (code < 0x80) {
            byte(code);
        } else if (code < 0x800) {
            byte(0xC0 | (code >> 6));
            byte(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            byte(0xE0 | (code >> 12));
            byte(0x80 | ((code >> 6) & 0x3F));
            byte(0x80 | (code & 0x3F));
        } else {
            byte(0xF0 | (code >> 18));
            byte(0x80 | ((code >> 12) & 0x3F));
            byte(0x80 | ((code >> 6) & 0x3F));
            byte(0x80 | (code & 0x3F));
        }
    }

    // \uXXXX, a surrogate pair as one code point.
    void Unicode(std::string& out) {
        std::uint32_t code = FourHexDigits();
        if (code >= 0xDC00 && code <= 0xDFFF) Here().Refuse("not JSON: \\u" + HexOf(code, 4) + " is half a pair");
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (!TakeWord("\\u")) Here().Refuse("not JSON: \\u" + HexOf(code, 4) + " is half a pair");
            const std::uint32_t low = FourHexDigits();
            if (low < 0xDC00 || low > 0xDFFF) Here().Refuse("not JSON: \\u" + HexOf(code, 4) + " is half a pair");
            // Each half gives ten bits above 0x10000: for D83D DE00 that is 0x10000 + 0xF400 +
            // 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, code);
    }

    std::string ParseString() {
        ++at_;
        std::string out;
        for (;;) {
            if (at_ == text_.size()) Expected("'\"' at the end of a text");
            const char c = text_[at_];
            if (c == '"') {
                ++at_;
                return out;
            }
            // Without the cast, a signed char would make every byte from 0x80 up negative, and
            // UTF-8 sequences would be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                Here().Refuse("not JSON: a text holds the control character " + check::Letter(c) + " (write it as \\u" +
                              HexOf(static_cast<unsigned char>(c), 4) + ")");
            }
            if (c != '\\') {
                // Whole sequences are copied at once, so a quote or backslash is looked for at the
                // start of a character.
                const std::size_t length = Utf8SequenceLength(text_, at_);
                if (length == 0) Here().Refuse("not JSON: a text holds bytes that are not UTF-8");
                out += text_.substr(at_, length);
                at_ += length;
                continue;
            }
            ++at_;
            if (at_ == text_.size()) Expected("an escaped character after '\\'");
            const char escaped = text_[at_++];
            switch (escaped) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': Unicode(out); break;
            // Steps back so that the message names the character after the backslash.
            default: --at_; Expected("one of \" \\ / b f n r t u after '\\'");
            }
        }
    }

    std::string_view text_;
    // Never beyond text_.size(), which TakeWord relies on: substr throws for a start past the end.
    std::size_t at_ = 0;
    std::size_t line_ = 1;
    std::string place_; // the field being read, for what is said of a broken text
};

} // namespace brindle::detail::json

#endif
