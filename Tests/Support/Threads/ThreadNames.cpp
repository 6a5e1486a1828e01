#include "Support/Threads/ThreadNames.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace MorvaTest
{
std::vector<std::string> ThreadNames()
{
    std::vector<std::string> names;
    for (const std::filesystem::directory_entry& task : std::filesystem::directory_iterator("/proc/self/task"))
    {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}
}  // namespace MorvaTest
