#include "NetworkRuns.h"
#include "SimOptions.h"

// What the simulator finds in this module; the two sides are built together,
// so the options cross as they are.
extern "C" int tumbler_sim_host(const SimOptions* o, std::uint32_t seed, int argc, char** argv)
{
    return NetworkRuns::Host(*o, seed, argc, argv);
}

extern "C" int tumbler_sim_join(const SimOptions* o, int argc, char** argv)
{
    return NetworkRuns::Join(*o, argc, argv);
}
