#pragma once

#include <string>
#include <vector>

namespace MorvaTest
{
// The names of the process's threads, sorted: a start and stop that leaves a thread behind changes them.
std::vector<std::string> ThreadNames();
}  // namespace MorvaTest
