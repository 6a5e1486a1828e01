#pragma once

#include <filesystem>

namespace MorvaApiDemo
{
// The program's own folder, where the build lays the application out.
std::filesystem::path ProgramFolder();
}  // namespace MorvaApiDemo
