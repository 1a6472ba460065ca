/*
 * Finds and opens the shared library that holds the networked runs, and passes calls on to its two
 * C entry points. Load must have returned true before Host or Join is called, as both go through
 * pointers that are null until then.
 */
#include "NetworkModule.h"

#include <dlfcn.h>
#include <filesystem>
#include <system_error>

bool CNetworkModule::Load(std::string& problem)
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        problem = "cannot find where the program lies: " + error.message();
        return false;
    }
    const std::filesystem::path folder = program.parent_path();
    for (const std::filesystem::path& place :
         {folder / kFileName, (folder / TUMBLER_MODULE_FOLDER / kFileName).lexically_normal()}) {
        // RTLD_NOW binds the module's functions at once, so one that cannot be resolved fails
        // here, with dlerror's words added to the problem, rather than in the middle of a run.
        void* module = ::dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            problem += (problem.empty() ? "" : "; ") + std::string(::dlerror());
            continue;
        }
        m_pHost = reinterpret_cast<HostRun>(::dlsym(module, "tumbler_sim_host"));
        m_pJoin = reinterpret_cast<JoinRun>(::dlsym(module, "tumbler_sim_join"));
        if (m_pHost != nullptr && m_pJoin != nullptr)
            return true;
        problem += (problem.empty() ? "" : "; ") + place.string() + ": not the simulator's network module";
        ::dlclose(module);
    }
    return false;
}

int CNetworkModule::Host(const SimOptions& o, std::uint32_t seed, int argc, char** argv) const
{
    return m_pHost(&o, seed, argc, argv);
}

int CNetworkModule::Join(const SimOptions& o, int argc, char** argv) const
{
    return m_pJoin(&o, argc, argv);
}
