// brindle::CheckStruct on structures far larger than the library makes, as a
// client's own code may grow them: built by hand once, checked again and
// again. The figure that matters is the time of one check of 100,000 items
// (it must stay well under a second).
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "brindle.h"
#include "brindle/check.hpp"
#include "brindle/release.hpp"
#include "suite.h"

namespace brindle::bench {
namespace {

constexpr int LargeCount = 100000;

char* CopyOf(const std::string& text) {
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

// Item i has the initials 'A' + i % 26 and 'A' + i / 26 % 26 and an Id of
// its own, so the items spread over all 676 item chains.
std::string IdOf(int i) {
    const char first = static_cast<char>('A' + i % 26);
    const char second = static_cast<char>('A' + i / 26 % 26);
    return first + std::to_string(i) + ' ' + second + "x";
}

Item3* NewItem3(int i) { return new Item3{CopyOf(IdOf(i)), 0, {i % 24, i % 60, i % 60}, nullptr}; }

Item9* NewItem9(int i) {
    static const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
    return new Item9{CopyOf(IdOf(i)), 0, new NameDate{1 + i % 28, CopyOf(months[i % 12]), 2019}, nullptr};
}

// Kind 1: a GroupNode for each first initial, a LetterNode for each second.
GroupNode* BuildStruct1(int count) {
    LetterNode* letters[26][26] = {};
    for (int i = 0; i < count; ++i) {
        const int first = i % 26;
        const int second = i / 26 % 26;
        if (letters[first][second] == nullptr) {
            letters[first][second] = new LetterNode{nullptr, static_cast<signed char>('A' + second), nullptr};
        }
        Item3* item = NewItem3(i);
        item->Next = static_cast<Item3*>(letters[first][second]->Items);
        letters[first][second]->Items = item;
    }
    GroupNode* root = nullptr;
    for (int first = 25; first >= 0; --first) {
        LetterNode* head = nullptr;
        for (int second = 25; second >= 0; --second) {
            if (letters[first][second] == nullptr) continue;
            letters[first][second]->Next = head;
            head = letters[first][second];
        }
        if (head == nullptr) continue;
        root = new GroupNode{head, static_cast<signed char>('A' + first), root};
    }
    return root;
}

// Kind 5: a DoubleTableNode with its ItemTable for each first initial.
DoubleTableNode* BuildStruct5(int count) {
    DoubleTableNode* nodes[26] = {};
    for (int i = 0; i < count; ++i) {
        const int first = i % 26;
        if (nodes[first] == nullptr) {
            nodes[first] = new DoubleTableNode{new void*[BrindleTableSlots](), static_cast<signed char>('A' + first),
                                               nullptr, nullptr};
        }
        void*& slot = nodes[first]->Table[i / 26 % 26];
        Item9* item = NewItem9(i);
        item->Next = static_cast<Item9*>(slot);
        slot = item;
    }
    DoubleTableNode* root = nullptr;
    DoubleTableNode* last = nullptr;
    for (DoubleTableNode* node : nodes) {
        if (node == nullptr) continue;
        node->Prior = last;
        (last != nullptr ? last->Next : root) = node;
        last = node;
    }
    return root;
}

template <class Root, class Check>
void CheckLarge(benchmark::State& state, Root* root, Check check) {
    for (auto _ : state) {
        const CheckReport report = check(root);
        if (!report) {
            state.SkipWithError(report.problem.c_str());
            break;
        }
        benchmark::DoNotOptimize(report.ok);
    }
    state.SetItemsProcessed(state.iterations() * LargeCount);
}

void CheckStruct1Large(benchmark::State& state) {
    GroupNode* root = BuildStruct1(LargeCount);
    CheckLarge(state, root, [](const GroupNode* r) { return CheckStruct1<Item3>(r, LargeCount); });
    ReleaseStruct1<Item3>(root);
}

void CheckStruct5Large(benchmark::State& state) {
    DoubleTableNode* root = BuildStruct5(LargeCount);
    CheckLarge(state, root, [](const DoubleTableNode* r) { return CheckStruct5<Item9>(r, LargeCount); });
    ReleaseStruct5<Item9>(root);
}

} // namespace

void RegisterCheckBenchmarks() {
    benchmark::RegisterBenchmark("CheckStruct1/type:3/items:100000", CheckStruct1Large)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CheckStruct5/type:9/items:100000", CheckStruct5Large)->Unit(benchmark::kMillisecond);
}

} // namespace brindle::bench
