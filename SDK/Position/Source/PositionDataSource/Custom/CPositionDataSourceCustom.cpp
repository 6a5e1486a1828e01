/*
 * Wraps each location fed in as the raw part of a bundle; the status in that bundle and on the
 * status signal both come from one atomic flag.
 */
#include "Position/Source/PositionDataSource/Custom/CPositionDataSourceCustom.h"

namespace Position
{
void CPositionDataSourceCustom::StartUpdating()
{
    // Set before the emit, since Status() reads the flag.
    m_bStarted = true;
    m_statusChanged.emit(Status());
}

void CPositionDataSourceCustom::StopUpdating()
{
    m_bStarted = false;
    m_statusChanged.emit(Status());
}

void CPositionDataSourceCustom::UpdateLocation(const CLocation& location)
{
    CLocationBundle bundle;
    bundle.m_raw = location;
    bundle.m_status = Status();
    m_locationUpdated.emit(bundle);
}

CLocationStatus CPositionDataSourceCustom::Status() const
{
    using Status = CLocationStatus;
    return CLocationStatus(m_bStarted ? Status::ELocationStatus::Started : Status::ELocationStatus::Stopped,
                           Status::ELocationSource::Custom, Status::ELocationType::Regular);
}
}  // namespace Position
