#pragma once

#include "Position/Source/Position/Location/CLocation.h"
#include "Position/Source/Position/Location/CLocationAttitude.h"
#include "Position/Source/Position/Location/CLocationStatus.h"

#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

namespace Position
{
// What every position listener receives, copied whole wherever it is stored or queued. A source fills only the
// raw location; road snapping adds the snapped location and the road, the position module the interpolated
// location, the device heading and the status.
struct CLocationBundle
{
    CLocationBundle();

    // Where the vehicle is taken to be: on its road when snapping matched one, else where the source put it.
    const CLocation& SnappedOrRaw() const { return m_snapped.IsValid() ? m_snapped : m_raw; }

    CLocation m_raw;
    CLocation m_snapped;  // invalid while no road matched
    CLocation m_interpolated;
    CLocationAttitude m_attitude;
    CLocationStatus m_status;
    MapReader::CObjectId m_roadId;  // the empty road id while no road matched
};
}  // namespace Position
