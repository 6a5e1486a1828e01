#pragma once

#include "Position/Source/PositionDataSource/Device/IPositionDataSourceDevice.h"

#include "PAL/Device/CLowGps.h"
#include "PAL/System/Sigslot.h"

namespace Position
{
// Connected to the platform's location signals for its whole life; several may exist, each receives every record.
class CPositionDataSourceDevice : public IPositionDataSourceDevice,
                                  public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    CPositionDataSourceDevice();
    ~CPositionDataSourceDevice() override;
    CPositionDataSourceDevice(const CPositionDataSourceDevice&) = delete;
    CPositionDataSourceDevice& operator=(const CPositionDataSourceDevice&) = delete;

    void StartUpdating() override;
    void StopUpdating() override;
    // Kept here and passed on to the platform.
    void SetBackgroundUpdatesEnabled(bool enabled) override;
    bool GetBackgroundUpdatesEnabled() override { return m_bBackgroundUpdates; }

    void GpsLocationChanged(const CGpsDataEntry& entry);
    void GpsHeadingChanged(const CMagnetometerDataEntry& entry);
    void GpsStatusChanged(CLowGps::EGpsStatus status);

private:
    bool m_bBackgroundUpdates = false;
};
}  // namespace Position
