#pragma once

#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Heightmap.h"
#include "PAL/System/Sigslot.h"

#include <memory>

class CRoadSignSettings;

namespace MapReader
{
class IMapReaderSignals
{
public:
    virtual ~IMapReaderSignals() = default;

    // The rectangle in which speed-camera data changed; emitted on the engine thread.
    sigslot::signal<const Library::LONGRECT&> SpeedCamDataChanged;
};

// The one entry through which the other modules read map data. It exists while the map manager is initialised.
//
//   MapReader::ISDKMapReader* reader = MapReader::ISDKMapReader::SharedInstance();
//   reader->SpeedCamDataChanged.connect(&layer, &CSpeedCamLayer::OnSpeedCamDataChanged);
class ISDKMapReader : public IMapReaderSignals
{
public:
    // Throws std::runtime_error "MapReaderServiceLocator: no service" while the map manager is not initialised.
    static ISDKMapReader* SharedInstance();

    // Terrain cells of the loaded maps' height maps, read synchronously on the calling thread. A level counts only
    // for the maps whose terrain file has it; the maps are tried in the map manager's order.
    virtual HeightmapResult LoadHeightmapCell(int level, int x, int y, IHeightmapCell& cell) = 0;
    virtual bool IsHeightmapAvailable(int level, int x, int y) = 0;
    virtual HeightmapDescriptor GetHeightmapDescriptor() = 0;

    // The shield rules of "roadsigns.xml", read on the first call from any thread and kept until the map manager's
    // Deinitialize.
    virtual std::shared_ptr<const CRoadSignSettings> GetRoadSignSettings() = 0;
};
}  // namespace MapReader
