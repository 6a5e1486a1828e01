#pragma once

#include "Map/Source/Map/Groups/World/PointTiles/CAddressPointRectangleManager.h"
#include "Map/Source/Map/Groups/World/PointTiles/CAreaTileObjectManager.h"
#include "Map/Source/Map/Groups/World/PointTiles/CBordersGroupManager.h"
#include "Map/Source/Map/Groups/World/PointTiles/CCity2DGeoObjectManager.h"
#include "Map/Source/Map/Groups/World/PointTiles/CCityCenterRectManager.h"
#include "Map/Source/Map/Groups/World/PointTiles/CGlobeGroupManager.h"
#include "Map/Source/Map/Groups/World/PointTiles/CLandMarkManager.h"
#include "Map/Source/Map/Groups/World/PointTiles/CPoiRectangleManager.h"
#include "Map/Source/Map/Groups/World/PointTiles/CSpeedCamRectangleManager.h"
#include "Map/Source/Map/Groups/World/PointTiles/LandMarkTextures.h"

namespace Library
{
class IExecutor;
}  // namespace Library

namespace Map
{
// The caches of the point layers' tile data, of the area, 2D city, landmark and border layers' tile objects, of
// the landmark textures and of the globe and sky layers' objects, one set for every map view of the engine, and the
// workers their tiles are read on: made by whoever makes the views, over the map manager's notices (which empty the
// tile caches whenever the loaded maps change), and handed to each view (MapViewServices::pointTiles). Made, used and
// destroyed on the engine thread, after every view that uses it.
//
//   Map::PointTileCaches pointTiles(context.MapSignals(), context.Pools(), context.CommonPool());
struct PointTileCaches
{
    PointTileCaches(MapReader::MapSignals& maps, const Library::CThreadPoolManager& pools, Library::IExecutor& readers)
        : cityCenters(maps, pools), pois(maps, pools), addressPoints(maps, pools), speedCams(maps, pools),
          areas(maps, pools), cityBlocks(maps, pools), landmarks(maps, pools), borders(maps, pools), workers(readers)
    {
    }

    CCityCenterRectManager cityCenters;
    CPoiRectangleManager pois;
    CAddressPointRectangleManager addressPoints;
    CSpeedCamRectangleManager speedCams;
    CAreaTileObjectManager areas;
    CCity2DGeoObjectManager cityBlocks;
    // Before the landmarks, whose models hold its textures: it goes after them.
    CLandMarkTextureManager landmarkTextures;
    CLandMarkManager landmarks;
    CBordersGroupManager borders;
    CGlobeGroupManager globe;
    Library::IExecutor& workers;
};
}  // namespace Map
