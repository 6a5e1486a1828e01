#pragma once

#include <string>

namespace Library
{
// The name of a worker pool: its workers' thread names start with it and the pool manager keys its
// registries by it. Plain std::string until the engine's Root::CString is in this tree.
using ThreadPoolName = std::string;
}  // namespace Library
