#pragma once

#include "Library/Source/Geo/LongPosition.h"

// Corner points of the path tests' roads, in map units: B east of A, C north of B, D east of C.
namespace CornerPoints
{
inline const Library::LONGPOSITION kA(0, 0);
inline const Library::LONGPOSITION kB(100, 0);
inline const Library::LONGPOSITION kC(100, 100);
inline const Library::LONGPOSITION kD(200, 100);
}  // namespace CornerPoints
