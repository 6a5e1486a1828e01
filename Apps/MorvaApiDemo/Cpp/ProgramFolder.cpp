/*
 * Finds the program's folder through Linux's /proc/self/exe link, or takes the working directory
 * when that cannot be read.
 */
#include "MorvaApiDemo/Cpp/ProgramFolder.h"

#include <system_error>

namespace MorvaApiDemo
{
std::filesystem::path ProgramFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : program.parent_path();
}
}  // namespace MorvaApiDemo
