#pragma once

#include "Position/Source/Position/Interpolation/Diagnostics/GpsLocation.h"

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Time/Runtime.h"
#include "Root/Source/Base/RTTIDeclare.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <vector>

namespace Position::Diagnostics
{
// Whether a path vertex lies in a tunnel.
enum class TVA : int32_t
{
    eNone = 0,
    eTunnel = 1,
};

// A vertex of the path handed over with a fix, without its length.
struct TrajectoryVertex
{
    Library::DOUBLEPOSITION pos = Library::DOUBLEPOSITION::Invalid;
    TVA attributes = TVA::eNone;
};

// One fix as the interpolator was given it: the fix, the moment it was handed over and the path ahead that came
// with it (empty without one).
struct PositionRecord
{
    Root::CString comment;  // free text, empty when recorded
    Library::Timestamp::Runtime_t evaluationTimestamp;
    GpsLocation gps;
    std::vector<TrajectoryVertex> trajectory;
};
}  // namespace Position::Diagnostics

DECLARE_ENUM(Position::Diagnostics::TVA)
DECLARE_POD(Position::Diagnostics::TrajectoryVertex)
DECLARE_POD(Position::Diagnostics::PositionRecord)
