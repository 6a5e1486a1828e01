#pragma once

#include <string>
#include <vector>

namespace MorvaTest
{
// The names of the process's running threads, sorted (a thread ending after its join is not counted): a start and
// stop that leaves a thread behind changes them.
std::vector<std::string> ThreadNames();
}  // namespace MorvaTest
