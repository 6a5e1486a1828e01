#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Areas/IAreaTile.h"
#include "MapReader/Source/MapReader/City2D/I2DCity.h"
#include "MapReader/Source/MapReader/Landmarks/ILandMark.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "PAL/System/Sigslot.h"
#include "Root/Source/Containers/IEnumerator.h"

#include <memory>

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

    // The land-use area tiles of the loaded maps and the world map whose leaves meet rect at lod; no geometry is
    // read until a tile is asked for its rectangles.
    virtual Library::CFuture<Root::Enumerator<std::shared_ptr<IAreaTile>>> GetAreas(const Library::LONGRECT& rect,
                                                                                    const Lod& lod) = 0;
    // The 2D-city tiles of the loaded country maps whose leaves meet rect, at every level of detail alike.
    virtual Library::CFuture<Root::Enumerator<std::shared_ptr<I2DCityTile>>> Get2DCity(const Library::LONGRECT& rect,
                                                                                       const Lod& lod) = 0;
    // The landmark tiles of the loaded country maps whose leaves meet rect, at every level of detail alike.
    virtual Library::CFuture<Root::Enumerator<std::shared_ptr<ILandMarkTile>>> GetLandMarks(
        const Library::LONGRECT& rect, const Lod& lod) = 0;
};
}  // namespace MapReader
