/*
 * Translates the platform's static location signals into the engine's types and emits them again
 * at once, on the calling thread. Starting and stopping only open and close the platform service;
 * the matching status is not emitted there but arrives later through GpsStatusChanged.
 */
#include "Position/Source/PositionDataSource/Device/CPositionDataSourceDevice.h"

#include "Position/Source/PositionDataSource/Device/GpsEntryLocation.h"

#include "Library/Source/Time/MorvaUtc.h"
#include "Library/Source/Time/Runtime.h"

namespace Position
{
std::shared_ptr<IPositionDataSourceDevice> IPositionDataSourceDevice::PositionDataSourceDevice()
{
    return std::make_shared<CPositionDataSourceDevice>();
}

CPositionDataSourceDevice::CPositionDataSourceDevice()
{
    CLowGps::ms_gpsChanged.connect(this, &CPositionDataSourceDevice::GpsLocationChanged);
    CLowGps::ms_headingChanged.connect(this, &CPositionDataSourceDevice::GpsHeadingChanged);
    CLowGps::ms_statusChanged.connect(this, &CPositionDataSourceDevice::GpsStatusChanged);
}

CPositionDataSourceDevice::~CPositionDataSourceDevice()
{
    // Disconnected here, while the slots' object is still whole, rather than left to the base
    // class destructors.
    disconnect_all();
}

void CPositionDataSourceDevice::StartUpdating()
{
    CLowGps::GpsOpen();
}

void CPositionDataSourceDevice::StopUpdating()
{
    CLowGps::GpsClose();
}

void CPositionDataSourceDevice::SetBackgroundUpdatesEnabled(bool enabled)
{
    // The getter answers from this copy and does not ask the platform.
    m_bBackgroundUpdates = enabled;
    CLowGps::GpsEnableBackgroundUpdates(enabled);
}

void CPositionDataSourceDevice::GpsLocationChanged(const CGpsDataEntry& entry)
{
    CLocationBundle bundle;
    bundle.m_raw = GpsEntryLocation(entry);
    m_locationUpdated.emit(bundle);
}

void CPositionDataSourceDevice::GpsHeadingChanged(const CMagnetometerDataEntry& entry)
{
    CLocationAttitude attitude;
    attitude.m_heading = Library::Heading(entry.m_fHeading);
    attitude.m_accuracy = entry.m_fAccuracy;
    // The record's tick becomes the heading's runtime, as GpsEntryLocation does with a fix's tick.
    attitude.m_runtime = Library::Timestamp::Runtime_t::FromNumber(static_cast<int>(entry.m_dwTick));
    m_attitudeUpdated.emit(attitude);
}

void CPositionDataSourceDevice::GpsStatusChanged(CLowGps::EGpsStatus status)
{
    // The cast carries the number over unchanged, so EGpsStatus and ELocationStatus must keep the
    // same values for the same states.
    m_statusChanged.emit(CLocationStatus(static_cast<CLocationStatus::ELocationStatus>(status),
                                         CLocationStatus::ELocationSource::Device,
                                         CLocationStatus::ELocationType::Regular));
}
}  // namespace Position
