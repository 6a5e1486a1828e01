/*
 * Connects the public map reader to the queries behind it. Area requests go to AreaQuery, while 2D
 * cities and landmarks share TreeFileTiles, which turns each leaf found by TreeFileQuery into a
 * tile object. The static accessors fetch the running instance from the service locators, and
 * Services leads from there to the map manager that the queries and tiles read through.
 */
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include "MapReader/Source/MapReader/City2D/City2DTile.h"
#include "MapReader/Source/MapReader/Landmarks/LandMarkTile.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapReader/Source/MapReader/MapReaderServiceLocator/MapReaderServiceLocator.h"
#include "MapReader/Source/MapReaderImpl/AreaQuery.h"
#include "MapReader/Source/MapReaderImpl/TreeFileQuery.h"
#include "Root/Source/Containers/CContainerEnumerator.h"

namespace MapReader
{
namespace
{
// One tile of class Tile per leaf of the tree files of type.
template <class Tile, class ITile>
Library::CFuture<Root::Enumerator<std::shared_ptr<ITile>>> TreeFileTiles(const Library::LONGRECT& rect,
                                                                         EMapFileType type)
{
    // The conversion reads no files itself, so it runs inline on the thread that settles the
    // leaves. A failed leaf query throws from GetValue and fails the returned future.
    return TreeFileQuery::GetLeaves(rect, type)
        .Then(
            [](Library::CFuture<std::vector<TreeFileQuery::Leaf>> leaves) -> Root::Enumerator<std::shared_ptr<ITile>>
            {
                std::vector<std::shared_ptr<ITile>> tiles;
                for (const TreeFileQuery::Leaf& leaf : leaves.GetValue())
                    tiles.push_back(std::make_shared<Tile>(CSDKMapReader::Services(), leaf.tile.m_rect, leaf.tile.m_iso,
                                                           static_cast<int32_t>(leaf.tile.m_dwData), leaf.mapVersion));
                return std::make_unique<Root::CContainerEnumerator<std::vector<std::shared_ptr<ITile>>>>(
                    std::move(tiles));
            },
            Library::InlineExecutor());
}
}  // namespace

// Shares ownership of the manager, so a caller that holds the result keeps the manager alive. This
// needs the manager to be owned by a shared pointer already.
MapServicesPtr CSDKMapReader::Services()
{
    return MapReaderPrivateServiceLocator::GetMapReader()->Manager().shared_from_this();
}

ISDKMapReader* ISDKMapReader::SharedInstance()
{
    return MapReaderServiceLocator::GetMapReader();
}

CSDKMapReader* CSDKMapReader::SharedPrivateInstance()
{
    return MapReaderPrivateServiceLocator::GetMapReader();
}

Library::CFuture<Root::Enumerator<std::shared_ptr<IAreaTile>>> CSDKMapReader::GetAreas(const Library::LONGRECT& rect,
                                                                                       const Lod& lod)
{
    return AreaQuery::GetAreas(rect, lod);
}

// The level plays no part: the same rectangle gives the same tiles at every level.
Library::CFuture<Root::Enumerator<std::shared_ptr<I2DCityTile>>> CSDKMapReader::Get2DCity(const Library::LONGRECT& rect,
                                                                                          const Lod& /*lod*/)
{
    return TreeFileTiles<C2DCityTile, I2DCityTile>(rect, Mfp2DCityMapsFile);
}

// As with Get2DCity, the level is ignored and only the file type and tile class differ.
Library::CFuture<Root::Enumerator<std::shared_ptr<ILandMarkTile>>>
CSDKMapReader::GetLandMarks(const Library::LONGRECT& rect, const Lod& /*lod*/)
{
    return TreeFileTiles<CLandMarkTile, ILandMarkTile>(rect, MfpLandmarksFile);
}
}  // namespace MapReader
