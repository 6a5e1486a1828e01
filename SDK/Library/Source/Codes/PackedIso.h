#pragma once

#include "Library/Source/Codes/CIso.h"

#include <cstdint>

namespace Library
{
// The code of a value packed by CIso::GetPacked; a subdivision number of 0 or above 99 reads as none. Throws like
// the CIso constructor for characters that are no code.
//
//   Library::IsoFromPacked(Library::CIso("usa12").GetPacked()) == Library::CIso("usa12")
CIso IsoFromPacked(uint32_t packed);
}  // namespace Library
