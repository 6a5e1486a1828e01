#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Root/Source/String/CString.h"

namespace Waylog
{
// One end of a trip: where it is and, once reverse geocoded, its address. A text the geocoder did not give is empty.
struct Annotation
{
    Library::LONGPOSITION position = Library::LONGPOSITION::Invalid;  // 1e-5 degree
    Library::CIso iso;                                                // country (or country and region) code
    Root::CString city;
    Root::CString roadNumber;
    Root::CString area;
    Root::CString postal;
    Root::CString street;
    Root::CString numberLeft;
    Root::CString numberRight;
    Root::CString houseNumber;
    // The address as one line: "Main 10/12, Town".
    Root::CString formatted;
};
}  // namespace Waylog
