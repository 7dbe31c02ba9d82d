// The C replay functions: brindle/replay.hpp by run-time numbers. Nothing
// may leave through C: a refusal or memory running out is a null result
// (and a message), never an exception.
#include "brindle/replay.h"

#include <cstring>
#include <exception>
#include <new>
#include <stdexcept>
#include <string>

#include "brindle/replay.hpp"
#include "message.h"

namespace {

template <class Write>
char* NewJson(Write write) noexcept {
    try {
        const std::string text = write();
        char* copy = new char[text.size() + 1];
        std::memcpy(copy, text.c_str(), text.size() + 1);
        return copy;
    } catch (...) {
        return nullptr;
    }
}

} // namespace

extern "C" {

char* BrindleStructToJson(int structKind, int itemType, const void* root) {
    return NewJson([&] { return brindle::StructToJson(structKind, itemType, root); });
}

char* BrindleItemToJson(int itemType, const void* item) {
    return NewJson([&] { return brindle::ItemToJson(itemType, item); });
}

void BrindleReleaseJson(char* text) { delete[] text; }

void* BrindleFromJson(const char* text, int* structKind, int* itemType, char* message, size_t size) {
    if (structKind != nullptr) *structKind = 0;
    if (itemType != nullptr) *itemType = 0;
    std::string problem;
    try {
        if (text == nullptr) throw std::invalid_argument("no text (text is null)");
        const brindle::Replayed replayed = brindle::FromJson(text);
        if (structKind != nullptr) *structKind = replayed.structKind;
        if (itemType != nullptr) *itemType = replayed.itemType;
        brindle::c::WriteMessage("", message, size);
        return replayed.root;
    } catch (const std::bad_alloc&) {
        brindle::c::WriteMessage("memory ran out while the text was read", message, size);
    } catch (const std::exception& refused) {
        brindle::c::WriteMessage(refused.what(), message, size);
    } catch (...) {
        brindle::c::WriteMessage("the text could not be read", message, size);
    }
    return nullptr;
}

void* BrindleShrinkStruct(int structKind, int itemType, void* root, int (*stillFails)(const void* root, void* context),
                          void* context) {
    if (stillFails == nullptr) return root;
    bool started = false;
    try {
        return brindle::ShrinkStruct(structKind, itemType, root, [&](const void* candidate) {
            started = true;
            return stillFails(candidate, context) != 0;
        });
    } catch (...) {
        // Before the first call (an unknown kind or type, an unsound
        // structure, memory running out) nothing was touched. After it only
        // stillFails can have thrown, as no C function does, and then
        // everything was released.
        return started ? nullptr : root;
    }
}

} // extern "C"
