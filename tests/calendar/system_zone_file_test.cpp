// With TZ unset the library follows the system's zone file, which can be
// replaced while a program runs. The tests replace it in a private mount
// namespace, with a tmpfs over the directory the file lives in, so that the
// machine's own files are never touched; they need root for that and say so
// where they cannot have it.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "brindle.h"
#include "brindle/release.hpp"
#include "support/calendar_fields.h"
#include "support/compiled_zones.h"
#include "support/fresh_process.h"
#include "support/replaced_files.h"

namespace brindle::testing {
namespace {

namespace fs = std::filesystem;

const char* const ZoneDirectory = "/usr/share/zoneinfo";
const char* const SystemZoneLink = "/etc/localtime";

// The steps that give this process mounts of its own with an empty tmpfs
// over a directory, in their order; Done when all succeeded.
enum class MountStep { Done, Unshare, MakeRootPrivate, MountTmpfs };

// Takes the steps over dir; gives the first that failed.
MountStep PrivateTmpfsOver(const fs::path& dir) {
    if (unshare(CLONE_NEWNS) != 0) return MountStep::Unshare;
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return MountStep::MakeRootPrivate;
    if (mount("brindle-zone-test", dir.c_str(), "tmpfs", 0, nullptr) != 0) return MountStep::MountTmpfs;
    return MountStep::Done;
}

std::string WhatFailed(MountStep step, const fs::path& dir) {
    switch (step) {
    case MountStep::Unshare: return "this process may not unshare its mounts (unshare(CLONE_NEWNS) failed)";
    case MountStep::MakeRootPrivate:
        return "making / private in its own mount namespace failed (mount --make-rprivate /; in a chroot, / is no "
               "mount point)";
    case MountStep::MountTmpfs: return "mounting a tmpfs over " + dir.string() + " failed";
    default: return "nothing failed";
    }
}

// Why the test cannot run here, if it cannot: a child process tries.
std::optional<std::string> WhyNoPrivateZoneFile(const fs::path& zoneFile) {
    if (geteuid() != 0) return "a private mount namespace needs root";
    std::error_code error;
    if (!fs::exists(zoneFile, error)) return std::string(SystemZoneLink) + " leads to no file";
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == -1) return "no child process to try a mount namespace in";
    if (child == 0) _exit(static_cast<int>(PrivateTmpfsOver(zoneFile.parent_path())));
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status)) return "the child that tried a private mount namespace did not exit";
    const auto failed = static_cast<MountStep>(WEXITSTATUS(status));
    if (failed != MountStep::Done) return WhatFailed(failed, zoneFile.parent_path());
    return std::nullopt;
}

// Draws dates of every date item type in turn and counts those outside 2019,
// a failed call among them.
int DatesOutside2019(int draws) {
    int outside = 0;
    for (int k = 0; k < draws; ++k) {
        const int type = 4 + k % 7;
        void* item = GetItem(type, nullptr);
        if (item == nullptr) {
            ++outside;
            continue;
        }
        if (CalendarOf(type, item).third != 2019) ++outside;
        ReleaseItem(type, item);
    }
    return outside;
}

// In a fresh process with the system's zone file a private copy and TZ
// unset, rounds of: the first zone's file in place for a date item, then the
// second zone's, then afterReplacing, then 3000 dates, none of which may
// leave 2019. A round counts when it fitted into one second of the wall
// clock, within which the library has no reason to look at the zone again.
template <class AfterReplacing>
void DatesStayIn2019WithinTheSecond(const fs::path& zoneFile, const std::string& first, const std::string& second,
                                    AfterReplacing afterReplacing) {
    InFreshProcess("Navy Blue\n", [&] {
        const MountStep failed = PrivateTmpfsOver(zoneFile.parent_path());
        ASSERT_TRUE(failed == MountStep::Done) << WhatFailed(failed, zoneFile.parent_path());
        unsetenv("TZ");
        for (int round = 0; round < 20; ++round) {
            ReplaceFile(zoneFile, first);
            const std::time_t startedAt = StartOfNextSecond();
            ReleaseItem(4, GetItem(4, nullptr)); // bounds in the first zone
            ReplaceFile(zoneFile, second);
            afterReplacing();
            ASSERT_EQ(DatesOutside2019(3000), 0) << "of 3000 dates drawn after the file was replaced, round " << round;
            if (std::time(nullptr) == startedAt) return;
        }
        GTEST_SKIP() << "no round fitted into one second of the wall clock";
    });
}

// Zones 25 hours apart: bounds of one converted in the other put the first
// day of 2019 on 30 December 2018.
const char* const FirstZone = "Pacific/Kiritimati"; // +14
const char* const SecondZone = "Pacific/Pago_Pago"; // -11

TEST(SystemZoneFile, ReplacedWithinOneSecondEveryDateStaysIn2019) {
    const fs::path zoneFile = fs::weakly_canonical(SystemZoneLink);
    if (const auto why = WhyNoPrivateZoneFile(zoneFile)) GTEST_SKIP() << *why;
    const auto first = ContentOf(fs::path(ZoneDirectory) / FirstZone);
    const auto second = ContentOf(fs::path(ZoneDirectory) / SecondZone);
    if (!first || !second) GTEST_SKIP() << "the zone files of " << FirstZone << " and " << SecondZone << " are missing";

    DatesStayIn2019WithinTheSecond(zoneFile, *first, *second, [] {
        ReleaseItem(1, GetItem(1, nullptr)); // the first time draw converts its bounds
    });
}

// The program itself has the C library load the replaced file (localtime
// does), whose zone it describes exactly as the one before: within that
// second the library has no reason to load the zone again, yet no date
// leaves 2019.
TEST(SystemZoneFile, ReloadedByTheProgramAndDescribedAsBeforeEveryDateStaysIn2019) {
    const fs::path zoneFile = fs::weakly_canonical(SystemZoneLink);
    if (const auto why = WhyNoPrivateZoneFile(zoneFile)) GTEST_SKIP() << *why;
    if (const auto why = CompiledZones::WhyNot()) GTEST_SKIP() << *why;
    const CompiledZones zones({"same-description.zi"});
    const auto first = ContentOf(zones.Path("R/Ahead14"));
    const auto second = ContentOf(zones.Path("R/Behind11"));
    ASSERT_TRUE(first && second);

    DatesStayIn2019WithinTheSecond(zoneFile, *first, *second, [] {
        const std::time_t now = std::time(nullptr);
        std::localtime(&now); // the program's own conversion loads the new file
    });
}

} // namespace
} // namespace brindle::testing
