/*
 * Unpacks and edits the lane word; the forming state is copied out once, at construction, so later
 * changes to the state leave the word as it was.
 */
#include "MapReader/Source/MapReader/MapObjects/LaneInfo.h"

CLaneInfo::CLaneInfo(uint32_t laneData)
    : m_eFormingEnding(static_cast<EFormingEndingLane>((laneData >> kFormingShift) & kFormingMask)),
      m_dwLaneData(laneData)
{
}

void CLaneInfo::SetLaneDividerType(uint32_t type)
{
    m_dwLaneData = (m_dwLaneData & ~(kDividerMask << kDividerShift)) | ((type & kDividerMask) << kDividerShift);
}

uint32_t CLaneInfo::GetSpeedRestriction() const
{
    // The code of road attribute 17: steps of 5 up to 130, then of 10 from 140.
    const uint32_t code = Field(kSpeedShift, kSpeedMask);
    // Code 26 gives 130 and code 27 gives 140; the largest code, 31, gives 180.
    return code < 27 ? 5 * code : 10 * code - 130;
}

void CLaneInfo::SetHighlighted(bool highlighted)
{
    m_dwLaneData = highlighted ? (m_dwLaneData | kHighlightBit) : (m_dwLaneData & ~kHighlightBit);
}
