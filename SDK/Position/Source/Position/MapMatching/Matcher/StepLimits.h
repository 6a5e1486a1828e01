#pragma once

#include "Library/Source/Time/Runtime.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Position::MapMatching
{
// When a step from the last unbroken observation p to observation t is a gap, and how far its network distance
// may differ from the straight distance.
class StepLimits
{
public:
    // Timestamps count only when at least two are given; the list must outlive the limits.
    StepLimits(const std::vector<Library::Timestamp::Runtime_t>& timestamps, bool splitOnTimeGaps);

    struct Step
    {
        bool gap = false;
        double maxDistanceDelta = 0.0;  // metres
    };
    // maxSpeed in metres per second.
    Step Limits(size_t p, size_t t, double maxSpeed) const;

    static constexpr size_t kMaxIndexGap = 10;
    static constexpr double kMaxDistanceDeltaWithoutTime = 2000.0;

private:
    const std::vector<Library::Timestamp::Runtime_t>& m_timestamps;
    const bool m_bUseTimestamps;
    const bool m_bSplitOnTimeGaps;
    uint32_t m_maxTimeGap = 0;  // milliseconds
};
}  // namespace Position::MapMatching
