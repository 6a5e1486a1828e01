#pragma once

#include "Library/Source/File/CFile.h"

#include <cstdint>

namespace MapReader
{
// A longitude read from a map file, checked before Library::LONGRECT's arc arithmetic meets it: that takes -180
// to 360 degrees (a value past 180 stands for one west of the meridian); anything else would overflow its
// differences, so the record holding it is rejected with Library::CFile::read_error.
inline int32_t CheckedLongitude(int32_t longitude)
{
    if (longitude < -18000000 || longitude > 36000000)
        throw Library::CFile::read_error();
    return longitude;
}
}  // namespace MapReader
