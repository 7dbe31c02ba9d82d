// The calendar draws' engines in the Windows build, run under Wine where
// cross-compiled: the side-by-side seeding of every instruction set this
// processor runs, and the engines through the standard distribution, give
// what std::mt19937 gives for every seed; the seed source is the
// processor's instruction where it has one.
#include <cpuid.h>

#include "calendar/seed_source.h"
#include "checks.h"
#include "support/engine_checks.h"

int main() {
    using namespace brindle::lib;
    using namespace brindle::testing;
    brindle::client_test::Checks checks;

    int setsRun = 0;
    const std::string pass = PassMismatch(TestSeeds(10000), setsRun);
    checks.That(pass.empty(), "side-by-side first outputs: " + pass);
    checks.That(setsRun >= 1, "an instruction set to run");
    for (const std::string& mismatch :
         {OutputMismatch<LazyFromSeed>(TestSeeds(20), 3 * 624 + 7),
          OutputMismatch<PrimedFromSeed>(TestSeeds(20), 3 * 624 + 7),
          DistributionMismatch<LazyFromSeed>(TestSeeds(2000)), DistributionMismatch<PrimedFromSeed>(TestSeeds(2000))}) {
        checks.That(mismatch.empty(), "engine outputs: " + mismatch);
    }

    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    const bool hasRdrand = __get_cpuid(1, &eax, &ebx, &ecx, &edx) != 0 && (ecx & bit_RDRND) != 0;
    SeedSource source;
    checks.That(source.Token() == (hasRdrand ? "rdrand" : "default"), "seed source " + source.Token());
    checks.That(SeedSource("no such device").Token() == "default", "a refused token falls back to the default");
    return checks.Finish("calendar check (" + std::to_string(setsRun) + " instruction sets)");
}
