#pragma once

#include "Position/Source/Position/Location/CLocation.h"

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Time/Runtime.h"

namespace PositionBenchmark
{
// The baseline of the interpolated position: the fix carried on in a straight line from the fix before it, at the
// speed between the two, to time t. Without a valid fix before it the fix itself stays.
inline Position::CLocation LinearPosition(const Position::CLocation& previous, const Position::CLocation& fix,
                                          Library::Timestamp::Runtime_t t)
{
    Position::CLocation shown = fix;
    if (previous.IsValid())
    {
        const double ratio = double(t - fix.m_runtime) / double(fix.m_runtime - previous.m_runtime);
        shown.m_position =
            Library::DOUBLEPOSITION(fix.m_position.lX + (fix.m_position.lX - previous.m_position.lX) * ratio,
                                    fix.m_position.lY + (fix.m_position.lY - previous.m_position.lY) * ratio);
    }
    shown.m_runtime = t;
    return shown;
}
}  // namespace PositionBenchmark
