#pragma once

#include "Support/Traces/GroundTruthTrace.h"

#include "Position/Source/Position/Location/CLocationBundle.h"

namespace MorvaTest::Traces
{
// The fix as a position source hands it to the position module: the raw location alone.
inline Position::CLocationBundle BundleOf(const TraceFix& fix)
{
    Position::CLocationBundle bundle;
    bundle.m_raw.m_position = fix.position;
    bundle.m_raw.m_accuracy = fix.accuracy;
    bundle.m_raw.m_course = fix.course;
    bundle.m_raw.m_speed = Library::SpeedT<double>(fix.speed);
    bundle.m_raw.m_runtime = fix.stamp;
    return bundle;
}
}  // namespace MorvaTest::Traces
