#pragma once

#include <initializer_list>
#include <utility>

namespace MorvaFuzz
{
// Once a process: the style classes skins create by name registered and the class registry completed, and the
// files (bundle path, text) written into the bundle.
void PrepareSkins(std::initializer_list<std::pair<const char*, const char*>> bundleFiles);
}  // namespace MorvaFuzz
