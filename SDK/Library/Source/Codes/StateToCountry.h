#pragma once

#include "Library/Source/Codes/CIso.h"

namespace Library
{
// The country of a state or province map ("uca" -> "usa", "cqc" -> "can"); any other code comes back as it
// is.
CIso StateToCountry(const CIso& iso);
}  // namespace Library
