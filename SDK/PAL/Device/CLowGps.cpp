#include "PAL/Device/CLowGps.h"

#include "PAL/Device/Internal/GPS.h"
#include "PAL/Device/Internal/GpsBridge.h"

sigslot::signal<const CGpsDataEntry&> CLowGps::ms_gpsChanged;
sigslot::signal<const CMagnetometerDataEntry&> CLowGps::ms_headingChanged;
sigslot::signal<CLowGps::EGpsStatus> CLowGps::ms_statusChanged;

bool CLowGps::GpsOpen()
{
    std::lock_guard lock(GpsBridge::Lock());
    std::shared_ptr<GPS>& object = GpsBridge::Object();
    if (!object)
        object = std::make_shared<GPS>();
    const std::shared_ptr<GPS> gps = object;
    // An object made by the device layer's load is started here too: nothing else would ever start it.
    if (!gps->isUpdating())
        gps->startUpdating();
    return true;
}

void CLowGps::GpsClose()
{
    std::lock_guard lock(GpsBridge::Lock());
    if (const std::shared_ptr<GPS> gps = std::move(GpsBridge::Object()))
        gps->stopUpdating();
}

void CLowGps::GpsEnableBackgroundUpdates(bool enable)
{
    std::lock_guard lock(GpsBridge::Lock());
    if (GpsBridge::Object())
        GpsBridge::Object()->enableBackgroundUpdates(enable);
}

void GpsCreate()
{
    std::lock_guard lock(GpsBridge::Lock());
    if (!GpsBridge::Object())
        GpsBridge::Object() = std::make_shared<GPS>();
}

void GpsDestroy()
{
    std::lock_guard lock(GpsBridge::Lock());
    GpsBridge::Object().reset();
}
