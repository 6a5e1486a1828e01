/*
 * Hands out the road sign settings, built on first demand, and a default-constructed speed limit
 * table.
 */
#include "MapReader/Source/MapReader/RoadSignSettings/RoadSignSettings.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

namespace MapReader
{
std::shared_ptr<const CRoadSignSettings> CSDKMapReader::GetRoadSignSettings()
{
    // Callers on several threads share one load.
    std::lock_guard lock(m_roadSignsMutex);
    // If the constructor throws, the pointer stays null and the next call tries again.
    if (!m_pRoadSignSettings)
        m_pRoadSignSettings = std::make_shared<const CRoadSignSettings>(Services());
    return m_pRoadSignSettings;
}

const SpeedLimitTable& CSDKMapReader::GetSpeedLimitInfo() const
{
    static const SpeedLimitTable kNone;
    return kNone;
}
}  // namespace MapReader
