// The facade's queries by name: roads that carry a street name, and a name record with its language.
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFLanguages.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/MapObjects/NameLanguage.h"
#include "MapReader/Source/MapReader/MapObjects/NameObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/NameReaders.h"
#include "MapReader/Source/MapReader/MapObjects/NamesElement.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"

#include <algorithm>
#include <utility>

namespace MapReader
{
namespace
{
using NamedRoads = ISDKMapReader::NamedRoads;
using RoadReads = std::vector<Library::CFuture<RoadEnumerator>>;

bool EndsInside(const IRoadExtended& road, const Library::LONGRECT& rect)
{
    const std::shared_ptr<const RoadGeometry> geometry = road.GetGeometry();
    if (geometry->empty())
        return false;
    const auto inside = [&rect](const Library::LONGPOSITION& point) { return rect.IsPointInside(point.lX, point.lY); };
    return inside(geometry->front()) || inside(geometry->back());
}

bool CarriesAnyOf(const IRoadExtended& road, const std::vector<CObjectId>& nameIds)
{
    const std::vector<CObjectId> streets = road.GetStreetNames();
    return std::any_of(streets.begin(), streets.end(), [&nameIds](const CObjectId& street)
                       { return std::find(nameIds.begin(), nameIds.end(), street) != nameIds.end(); });
}

// The roads of the requested tiles, each tile's read started on the pool.
RoadReads ReadRequestedTiles(ISDKMapReader::RoadTiles tiles, const std::vector<CObjectId>& roadTileIds)
{
    RoadReads reads;
    if (!tiles)
        return reads;
    while (const IRoadTile::Ptr tile = tiles->GetNext())
    {
        if (std::find(roadTileIds.begin(), roadTileIds.end(), tile->GetId()) != roadTileIds.end())
            reads.push_back(tile->GetData(static_cast<ERoadType>(2047)));
    }
    return reads;
}

NamedRoads MatchingRoads(RoadReads reads, const Library::LONGRECT& rect, const std::vector<CObjectId>& nameIds)
{
    NamedRoads matching;
    for (Library::CFuture<RoadEnumerator>& read : reads)
    {
        const RoadEnumerator roads = read.GetValue();
        if (!roads)
            continue;
        while (IRoadExtended::Ptr road = roads->GetNext())
        {
            if (EndsInside(*road, rect) && CarriesAnyOf(*road, nameIds))
                matching.push_back(std::move(road));
        }
    }
    return matching;
}
}  // namespace

Library::CFuture<NamedRoads> CSDKMapReader::GetNamedRoads(const Library::LONGRECT& rect,
                                                          const std::vector<CObjectId>& roadTileIds,
                                                          const std::vector<CObjectId>& nameIds)
{
    if (rect.lLeft > rect.lRight || rect.lBottom > rect.lTop)
        return Library::MakeReadyFuture(NamedRoads());
    Library::IExecutor& pool = CSDKMapReader::Services()->GetReaderPool();
    return GetRoads(rect, Lod::FromNew(0), TElementType::RoadClass4)
        .Then(
            "NamedRoads tiles",
            [roadTileIds](Library::CFuture<RoadTiles> tiles)
            {
                RoadReads reads = ReadRequestedTiles(tiles.GetValue(), roadTileIds);
                return Library::WhenAll(reads.begin(), reads.end());
            },
            pool)
        .Then(
            "NamedRoads roads",
            [rect, nameIds](Library::CFuture<RoadReads> reads) { return MatchingRoads(reads.GetValue(), rect, nameIds); },
            pool);
}

Library::CFuture<NamedRoads> CSDKMapReader::GetNamedRoads(const Library::CIso& iso, const Library::LONGRECT& rect,
                                                          const std::set<unsigned int>& tileOffsets,
                                                          const std::set<unsigned int>& nameOffsets)
{
    const MapServicesPtr maps = Services();
    std::vector<CObjectId> tileIds;
    for (const unsigned int offset : tileOffsets)
    {
        for (int type = TElementType::RoadClass0; type <= TElementType::RoadClass4; ++type)
            tileIds.push_back(CRoadTileIdImpl::Create(
                *maps, iso, Lod::FromNew(0), static_cast<TElementType::EType>(type), static_cast<int32_t>(offset)));
    }
    std::vector<CObjectId> nameIds;
    for (const unsigned int offset : nameOffsets)
        nameIds.push_back(CNameIdImpl::Create(iso, MfpNameFile, static_cast<int32_t>(offset)));
    return GetNamedRoads(rect, tileIds, nameIds);
}

void CSDKMapReader::GetNameLangIso(const Library::CIso& iso, int nameOffset, Root::CString& out)
{
    if (std::optional<Root::CString> code = Name::ReadNameLanguage(*Services(), iso, nameOffset))
        out = std::move(*code);
}

Library::CFuture<IName::Ptr> CSDKMapReader::GetName(const Library::CIso& iso, int nameOffset)
{
    return Name::ReadGlobalMultilangName(Services(), iso, nameOffset, /*wide=*/true);
}

Library::CFuture<std::vector<IName::Ptr>> CSDKMapReader::GetNames(const Library::CIso& iso,
                                                                  const std::vector<int>& nameOffsets)
{
    return Name::MultiReadGlobalMultilangName(Services(), iso, nameOffsets, /*wide=*/true);
}
}  // namespace MapReader
