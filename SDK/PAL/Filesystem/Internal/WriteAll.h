#pragma once

#include <cstddef>

namespace PAL::Filesystem
{
// Writes every byte to the descriptor, going on after interrupted and partial writes; false on an error.
bool WriteAll(int descriptor, const char* data, size_t size);
}  // namespace PAL::Filesystem
