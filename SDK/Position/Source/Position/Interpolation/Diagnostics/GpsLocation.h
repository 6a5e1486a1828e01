#pragma once

#include "Position/Source/Position/Location/CLocation.h"

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Geo/Heading.h"
#include "Library/Source/Time/Runtime.h"
#include "Root/Source/Base/RTTIDeclareValue.h"

namespace Position::Diagnostics
{
// The parts of a fix that the interpolation uses, as a diagnostics record keeps them. A new one has the invalid
// position and course and everything else 0.
struct GpsLocation
{
    GpsLocation() = default;
    explicit GpsLocation(const CLocation& location);

    // Altitude 0, and the UTC time of now: the record keeps none.
    CLocation ToLocation() const;

    Library::DOUBLEPOSITION position = Library::DOUBLEPOSITION::Invalid;
    Library::Timestamp::Runtime_t timestamp;  // run time
    double speed = 0.0;                       // m/s
    double accuracy = 0.0;                    // metres, horizontal
    Library::Heading course = Library::Heading::Invalid;
};
}  // namespace Position::Diagnostics

DECLARE_POD(Position::Diagnostics::GpsLocation)
