// A program calling brindle.dll through a wrapper DLL on the other C
// runtime. What a forwarding wrapper hands on comes from this program's
// runtime, since its call is a jump and the library sees this program: this
// program releases it. What a wrapper that looks at the result hands on
// comes from the wrapper's runtime: it goes back to the wrapper to be
// released. Nothing may be left on any heap, and every part must be a block
// of the heap it was said to come from.
#include <malloc.h>
#include <windows.h>

#include <string>

#include "brindle.h"
#include "brindle/check.hpp"
#include "brindle/release.hpp"
#include "checks.h"
#include "heap_census.h"
#include "wrapper.h"

namespace brindle::client_test {
namespace {

constexpr int Rounds = 10;
constexpr int StructureKind = 4;
constexpr int StructureSize = 30;

HANDLE ProgramHeap() { return reinterpret_cast<HANDLE>(_get_heap_handle()); }

// A release policy that releases nothing: it walks the parts the way a
// release would and counts those that are not blocks of heap.
struct NotOnHeap {
    static inline HANDLE heap = nullptr;
    static inline unsigned long count = 0;
    template <class T>
    static void Single(T* part) noexcept {
        Check(part);
    }
    template <class T>
    static void Array(T* parts) noexcept {
        Check(parts);
    }
    static void Check(const void* part) noexcept {
        if (part != nullptr && !HeapValidate(heap, 0, part)) ++count;
    }
};

// Every record, text, node and table of an item and a structure is a block of heap.
bool AllOnHeap(HANDLE heap, int itemType, void* item, void* root) {
    NotOnHeap::heap = heap;
    NotOnHeap::count = 0;
    ReleaseItem<NotOnHeap>(itemType, item);
    ReleaseStruct<NotOnHeap>(StructureKind, itemType, root);
    return NotOnHeap::count == 0;
}

struct Route {
    const char* name;
    void*(__cdecl* getItem)(int, const char*);
    void*(__cdecl* getStruct)(int, int);
    bool fromWrapper; // its parts come from the wrapper's runtime
};

void RunRoute(const Route& route, Checks& checks, bool checkHeaps) {
    const HANDLE heap = route.fromWrapper ? static_cast<HANDLE>(WrapperHeap()) : ProgramHeap();
    const std::string from = route.fromWrapper ? "the wrapper's runtime" : "this program's runtime";
    for (int type = FirstItemType; type <= LastItemType; ++type) {
        void* item = route.getItem(type, nullptr);
        void* root = route.getStruct(type, StructureSize);
        checks.That(CheckItem(type, item).ok && CheckStruct(StructureKind, type, root, StructureSize).ok,
                    std::string(route.name) + ": not a sound item and structure of type " + std::to_string(type));
        if (checkHeaps) {
            checks.That(AllOnHeap(heap, type, item, root),
                        std::string(route.name) + ": parts of type " + std::to_string(type) + " not from " + from);
        }
        if (route.fromWrapper) {
            ReleaseWrapped(0, type, item);
            ReleaseWrapped(StructureKind, type, root);
        } else {
            ReleaseItem(type, item);
            ReleaseStruct(StructureKind, type, root);
        }
    }
}

} // namespace
} // namespace brindle::client_test

int main() {
    using namespace brindle::client_test;
    const Route routes[] = {
        {"a forwarding wrapper", ForwardGetItem, ForwardGetStruct4, false},
        {"a wrapper that checks the result", CheckedGetItem, CheckedGetStruct4, true},
    };
    Checks checks;
    for (const Route& route : routes) RunRoute(route, checks, true);
    const HeapCensus before = TakeHeapCensus();
    for (int round = 0; round < Rounds; ++round) {
        for (const Route& route : routes) RunRoute(route, checks, false);
    }
    const int census = ReportCensus(BRINDLE_TEST_CLIENT_NAME, before, TakeHeapCensus(), 0, 0);
    return checks.Finish(BRINDLE_TEST_CLIENT_NAME) != 0 || census != 0 ? 1 : 0;
}
