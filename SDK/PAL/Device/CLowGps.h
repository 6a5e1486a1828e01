#pragma once

#include "PAL/Device/CGpsDataEntry.h"
#include "PAL/Device/CMagnetometerDataEntry.h"
#include "PAL/System/Sigslot.h"

// The platform layer's access to the location service (see CLowLocationFeed). Open starts one location
// object; every location and heading update then comes out of the signals, together with the started and
// stopped status. Updates, status changes and their signals run one at a time; a slot receives the bridge's
// one entry, which the next update overwrites, so it copies what it keeps. A slot must not wait for another
// thread that uses the bridge.
//
//   struct CDevicePosition : sigslot::has_slots<> { void OnFix(const CGpsDataEntry& fix); };
//   CLowGps::ms_gpsChanged.connect(&position, &CDevicePosition::OnFix);
//   CLowGps::GpsOpen();
class CLowGps
{
public:
    CLowGps() = delete;

    enum EGpsStatus
    {
        GpsStopped = 0,
        GpsStarted = 1,
    };

    // Creates and starts the location object, or starts the one that is there; always true.
    static bool GpsOpen();
    // Stops and releases the location object; nothing when there is none.
    static void GpsClose();
    // Whether updates go on while the application runs in the background; lost without a location object.
    static void GpsEnableBackgroundUpdates(bool enable);

    static sigslot::signal<const CGpsDataEntry&> ms_gpsChanged;
    static sigslot::signal<const CMagnetometerDataEntry&> ms_headingChanged;
    static sigslot::signal<EGpsStatus> ms_statusChanged;
};

// The device layer's load and unload: the location object without starting it, and its release without
// stopping it.
void GpsCreate();
void GpsDestroy();
