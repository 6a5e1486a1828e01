#include "Position/Source/Position/MapMatching/Matcher/StepLimits.h"

#include "Position/Source/Position/MapMatching/Filter/MatchingUtils.h"

#include <algorithm>

namespace Position::MapMatching
{
namespace
{
constexpr uint32_t kMaxTimeGapInSamples = 10;
// Positions are noisy however close in time two fixes are: the distance bound never shrinks below a second's
// travel.
constexpr uint32_t kShortestStep = 1000;  // milliseconds
}  // namespace

StepLimits::StepLimits(const std::vector<Library::Timestamp::Runtime_t>& timestamps, bool splitOnTimeGaps)
    : m_timestamps(timestamps), m_bUseTimestamps(timestamps.size() >= 2), m_bSplitOnTimeGaps(splitOnTimeGaps)
{
    if (m_bUseTimestamps)
    {
        // A median below 1 ms (stamps out of order) counts as 1 ms, so that a backward stamp splits the trace.
        const int32_t median = Utils::GetMedianSampleTime(timestamps);
        m_maxTimeGap = kMaxTimeGapInSamples * static_cast<uint32_t>(std::max(median, 1));
    }
}

StepLimits::Step StepLimits::Limits(size_t p, size_t t, double maxSpeed) const
{
    if (!m_bUseTimestamps)
        return {t - p > kMaxIndexGap, kMaxDistanceDeltaWithoutTime};
    // Unsigned: a stamp before its predecessor's is a very large gap.
    const auto dt = static_cast<uint32_t>(m_timestamps[t] - m_timestamps[p]);
    const bool gap = m_bSplitOnTimeGaps ? dt > m_maxTimeGap : t - p > kMaxIndexGap;
    // Metres per second times seconds: the stamps count milliseconds.
    return {gap, maxSpeed * (std::max(dt, kShortestStep) / 1000.0)};
}
}  // namespace Position::MapMatching
