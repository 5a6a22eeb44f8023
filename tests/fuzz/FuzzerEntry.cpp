// What libFuzzer calls. tools/fuzz names the target, and the folder for its seeds, in the environment.

#include "engine/core/Assert.h"
#include "fuzz/FuzzTargets.h"

#include <algorithm>
#include <fstream>

namespace {

const FuzzTarget& SeededTarget()
{
    const char* name = std::getenv("SHOWMAN_FUZZ_TARGET");
    const char* corpus = std::getenv("SHOWMAN_FUZZ_CORPUS");
    engine::Assert(name && corpus, "start this program through tools/fuzz");
    const auto target = std::ranges::find(FuzzTargets(), name, &FuzzTarget::name);
    engine::Assert(target != FuzzTargets().end(), "there is no such target");

    int number = 0;
    for (const std::string& seed : target->seeds())
        std::ofstream(fmt::format("{}/seed-{}", corpus, ++number), std::ios::binary) << seed;
    return *target;
}

const FuzzTarget& Target()
{
    // The fuzzer ends through `exit`, when the engine's own statics may be gone already; so the world never ends.
    static const union Lasting {
        FuzzWorld world;
        Lasting() : world() {}
        ~Lasting() {}
    } lasting;
    static const FuzzTarget& target = SeededTarget();
    return target;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Target();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    Target().feed({data, size});
    return 0;
}
