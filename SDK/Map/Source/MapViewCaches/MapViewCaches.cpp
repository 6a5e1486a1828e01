/*
 * Builds the caches that map views share and hands them out, with the engine's own services, as
 * one bundle of references and pointers. Each bundle points into this object, so a view made from
 * it depends on the caches staying alive. GPU objects can be released apart from the caches that
 * hold them, and destruction does this midway, while those caches still exist.
 */
#include "Map/Source/MapViewCaches/MapViewCaches.h"

#include "Map/Source/Map/3DMapNormalmap/C3DMapNormalmap.h"
#include "Map/Source/Map/3DMapNormalmap/CEarthNormalmapTexture.h"
#include "Map/Source/Map/Groups/World/PointTiles/PointTileCaches.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadGroupManager.h"
#include "Map/Source/Map/Utils/Path/CPathGeometryManager.h"
#include "Renderer/Source/Terrain/C3DMapHeightmap.h"
#include "Renderer/Source/Terrain/CHeightmapManager.h"

#include "Library/Source/Threading/LFThreadPool.h"

namespace Map
{
// Members are built in declaration order, which this list relies on: the heightmap takes the
// cells, and the normal map takes the heightmap and the texture.
MapViewCaches::MapViewCaches(const MapViewEngine& engine)
    : m_Engine(engine), m_pCells(std::make_unique<CHeightmapManager>(engine.workers)),
      m_pHeightmap(std::make_unique<C3DMapHeightmap>(*m_pCells, engine.mapReader, engine.mapSignals)),
      m_pNormalmapTexture(std::make_unique<CEarthNormalmapTexture>()),
      m_pNormalmap(std::make_unique<C3DMapNormalmap>(*m_pHeightmap, engine.mapSignals, *m_pNormalmapTexture)),
      m_pPointTiles(std::make_unique<PointTileCaches>(engine.mapSignals, engine.pools, engine.workers)),
      m_pRoadTiles(std::make_unique<CRoadGroupManager>(engine.mapSignals, engine.pools)),
      m_pPathGeometries(std::make_unique<CPathGeometryManager>(engine.mapSignals, engine.pools))
{
}

MapViewCaches::~MapViewCaches()
{
    m_pRoadTiles.reset();
    ReleaseGpuObjects();
    m_pPathGeometries.reset();
    m_pPointTiles.reset();
    m_pNormalmap.reset();
    m_pNormalmapTexture.reset();
    m_pHeightmap.reset();
    m_pCells.reset();
}

MapViewServices MapViewCaches::Services(Renderer::CEngine& renderEngine) const
{
    // The braces fill the fields by position, so their order must follow MapViewServices; the null
    // is the skins' place.
    MapViewServices services{renderEngine,        nullptr,
                             *m_pHeightmap,       m_Engine.mapReader,
                             m_Engine.mapSignals, *m_pPointTiles,
                             *m_pRoadTiles,       *m_pPathGeometries,
                             m_Engine.position,   m_Engine.trajectories,
                             m_Engine.timer,      m_Engine.dispatcher};
    services.reverseGeocoder = m_Engine.reverseGeocoder;
    services.maps = m_Engine.maps;
    services.traffic = m_Engine.traffic;
    services.normalmap = m_pNormalmap.get();
    return services;
}

void MapViewCaches::ReleaseGpuObjects()
{
    // This can run twice at shutdown, from the manager's destructor and then from this class's
    // own, so releasing again must do no harm.
    if (m_pPathGeometries)
        m_pPathGeometries->ClearAllHolders();
    if (m_pNormalmap)
        m_pNormalmap->Destroy();
}
}  // namespace Map
