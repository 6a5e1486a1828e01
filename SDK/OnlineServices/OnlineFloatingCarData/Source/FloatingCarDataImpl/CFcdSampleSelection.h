#pragma once

#include "Position/Source/Position/Location/CLocationBundle.h"

#include <cstdint>

namespace Online
{
// Which of the vehicle's locations floating car data describes: valid fixes, 20 m accurate or better, of a flow.
// A flow is established by ten fixes in a row less than 8 s apart; once established up to nine gaps in a row are
// bridged, and the tenth gap in a row, or a gap before the flow stands, starts it again. The two latest accepted
// bundles are kept: a record describes the move from the previous one to the current one.
class CFcdSampleSelection
{
public:
    // Takes the bundle as the current sample when its raw location passes.
    void Offer(const Position::CLocationBundle& bundle);

    const Position::CLocationBundle& Current() const { return m_current; }
    const Position::CLocationBundle& Previous() const { return m_previous; }

private:
    // Updates the last sample time and the counts; whether the fix continues a flow.
    bool IsContinuousFlow(const Position::CLocation& location);

    Position::CLocationBundle m_current;
    Position::CLocationBundle m_previous;
    uint32_t m_nLastSampleTime = 0;  // run time, milliseconds
    int32_t m_nContinuous = 0;
    int32_t m_nGaps = 0;
};
}  // namespace Online
