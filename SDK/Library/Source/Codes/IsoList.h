#pragma once

#include "Library/Source/Codes/CIso.h"

#include <vector>

namespace Library
{
// The codes of a built-in list written as one text, "usa can mex", in their order; throws like the CIso
// constructor for an invalid code.
std::vector<CIso> ParseIsoList(const char* codes);
}  // namespace Library
