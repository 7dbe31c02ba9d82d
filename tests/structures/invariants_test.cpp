#include <gtest/gtest.h>

#include <string>

#include "brindle.h"
#include "brindle/release.hpp"
#include "support/allocation_log.h"
#include "support/fresh_process.h"
#include "support/library_calls.h"
#include "support/structure_text.h"

namespace brindle::testing {
namespace {

using Export = void* (*)(int, int);
const Export GetStruct[] = {nullptr, GetStruct1, GetStruct2, GetStruct3, GetStruct4, GetStruct5};

TEST(Structures, EveryKindAndTypeHoldsItsInvariantsAndReleasesCompletely) {
    InFreshProcess(DefaultColors(), [] {
        StartLibrary();
        ReleaseStruct(1, 1, GetStruct1(1, 1)); // sets up what lives until exit
        for (int kind = 1; kind <= 5; ++kind) {
            for (int type = 1; type <= 10; ++type) {
                for (const int count : {1, 2, 7, 100}) {
                    const std::size_t live = LiveAllocations();
                    void* root = GetStruct[kind](type, count);
                    EXPECT_EQ(CheckStruct(kind, type, root, count).problem, "")
                        << "kind " << kind << " type " << type << " count " << count;
                    ReleaseStruct(kind, type, root);
                    EXPECT_EQ(LiveAllocations(), live) << "kind " << kind << " type " << type << " count " << count;
                }
            }
        }
        EXPECT_EQ(MismatchedReleases(), 0U);
    });
}

// Releases like DeleteParts, noting each part and whether the form it was
// given is the one it was allocated with.
struct NotingParts {
    static inline std::size_t released = 0;
    static inline std::size_t wrongForm = 0;

    template <class T>
    static void Single(T* part) noexcept {
        Note(part, AllocationForm::Single);
        delete part;
    }
    template <class T>
    static void Array(T* parts) noexcept {
        Note(parts, AllocationForm::Array);
        delete[] parts;
    }
    static void Note(const void* part, AllocationForm form) noexcept {
        if (part == nullptr) return;
        ++released;
        if (FormOf(part) != form) ++wrongForm;
    }
};

TEST(Structures, AReleasePolicyGetsEveryPartInTheFormItWasMadeWith) {
    InFreshProcess(DefaultColors(), [] {
        StartLibrary();
        ReleaseStruct(1, 1, GetStruct1(1, 1)); // sets up what lives until exit
        for (int type = 1; type <= 10; ++type) {
            for (int kind = 0; kind <= 5; ++kind) {
                const std::size_t live = LiveAllocations();
                void* got = kind == 0 ? GetItem(type, nullptr) : GetStruct[kind](type, 30);
                const std::size_t parts = LiveAllocations() - live;
                NotingParts::released = 0;
                if (kind == 0) {
                    ReleaseItem<NotingParts>(type, got);
                } else {
                    ReleaseStruct<NotingParts>(kind, type, got);
                }
                EXPECT_EQ(NotingParts::released, parts) << "kind " << kind << " type " << type;
                EXPECT_EQ(LiveAllocations(), live) << "kind " << kind << " type " << type;
            }
        }
        EXPECT_EQ(NotingParts::wrongForm, 0U);
        EXPECT_EQ(MismatchedReleases(), 0U);
    });
}

TEST(Structures, SameFileAndCallsGiveTheSameStructureInEveryProcess) {
    ExpectSameInTwoFreshProcesses(DefaultColors(), [] {
        std::string text;
        for (int kind = 1; kind <= 5; ++kind) {
            for (const int type : {3, 10}) {
                void* root = GetStruct[kind](type, 40);
                for (const std::string& chain : ShapeOf(kind, type, root)) text += chain + "\n";
                ReleaseStruct(kind, type, root);
            }
        }
        return text;
    });
}

} // namespace
} // namespace brindle::testing
