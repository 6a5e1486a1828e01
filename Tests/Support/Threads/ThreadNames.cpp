#include "Support/Threads/ThreadNames.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace MorvaTest
{
namespace
{
// The kernel's "exiting" task flag (PF_EXITING). A joined thread's task may still be listed a moment after the join
// returns, while it ends: that is no thread left behind.
constexpr std::uint64_t kExiting = 0x4;

// Whether the task is alive and not ending: its stat readable, the flags (the seventh field after the name) without
// kExiting. A task gone between the listing and the read is not.
bool IsRunning(const std::filesystem::path& task)
{
    std::ifstream file(task / "stat");
    std::string stat;
    std::getline(file, stat);
    const size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos)
        return false;
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string skipped;
    for (int field = 0; field < 6; ++field)
        fields >> skipped;
    std::uint64_t flags = 0;
    return static_cast<bool>(fields >> flags) && (flags & kExiting) == 0;
}
}  // namespace

std::vector<std::string> ThreadNames()
{
    std::vector<std::string> names;
    for (const std::filesystem::directory_entry& task : std::filesystem::directory_iterator("/proc/self/task"))
    {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (std::getline(comm, name) && IsRunning(task.path()))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}
}  // namespace MorvaTest
