#include "OnlineServices/OnlineFloatingCarData/Source/FloatingCarDataImpl/CFcdSampleSelection.h"

namespace Online
{
namespace
{
constexpr double kWorstAccuracy = 20.0;  // metres
constexpr uint32_t kGap = 8000;          // milliseconds
constexpr int32_t kFlow = 10;            // fixes in a row that establish a flow
constexpr int32_t kBridgedGaps = 9;

uint32_t RunTime(const Position::CLocation& location)
{
    return static_cast<uint32_t>(location.m_runtime.Get());
}
}  // namespace

void CFcdSampleSelection::Offer(const Position::CLocationBundle& bundle)
{
    const Position::CLocation& location = bundle.m_raw;
    if (!location.IsValid() || location.m_accuracy.value() > kWorstAccuracy)
        return;
    if (location.m_runtime == m_current.m_raw.m_runtime)
        return;
    if (!IsContinuousFlow(location))
        return;
    m_previous = m_current;
    m_current = bundle;
}

bool CFcdSampleSelection::IsContinuousFlow(const Position::CLocation& location)
{
    // Unsigned: a time before the last one counts as a long gap.
    const uint32_t elapsed = RunTime(location) - m_nLastSampleTime;
    const uint32_t lastTime = m_nLastSampleTime;
    m_nLastSampleTime = RunTime(location);
    if (elapsed >= kGap && lastTime != 0)
    {
        if (m_nGaps >= kBridgedGaps)
        {
            m_nContinuous = 0;
            return false;
        }
        ++m_nGaps;
        if (m_nContinuous < kFlow)
        {
            m_nContinuous = 0;
            return false;
        }
        return true;
    }
    if (m_nContinuous < kFlow)
        ++m_nContinuous;
    m_nGaps = 0;
    return m_nContinuous >= kFlow;
}
}  // namespace Online
