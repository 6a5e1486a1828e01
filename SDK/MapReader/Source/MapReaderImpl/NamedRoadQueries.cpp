// The facade's queries by name: roads that carry a street name, and a name record with its language.
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include "Library/Source/Async/WhenAll.h"
#include "MapReader/Source/MapReader/MapFileType.h"
#include "MapReader/Source/MapReader/MapObjects/NameObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/NameReaders.h"

#include <algorithm>
#include <utility>

namespace MapReader
{
namespace
{
using NamedRoads = ISDKMapReader::NamedRoads;
using RoadReads = std::vector<Library::CFuture<RoadEnumerator>>;

// Only the first and last points count: a road that crosses the rectangle with both ends outside
// does not match. Empty geometry is turned away first, since front and back need at least one
// point.
bool EndsInside(const IRoadExtended& road, const Library::LONGRECT& rect)
{
    const std::shared_ptr<const RoadGeometry> geometry = road.GetGeometry();
    if (geometry->empty())
        return false;
    const auto inside = [&rect](const Library::LONGPOSITION& point) { return rect.IsPointInside(point.lX, point.lY); };
    return inside(geometry->front()) || inside(geometry->back());
}

// One shared id is enough. With an empty nameIds no road matches, unlike an empty tile list in
// ReadRequestedTiles, which means no restriction.
bool CarriesAnyOf(const IRoadExtended& road, const std::vector<CObjectId>& nameIds)
{
    const std::vector<CObjectId> streets = road.GetStreetNames();
    return std::any_of(streets.begin(), streets.end(), [&nameIds](const CObjectId& street)
                       { return std::find(nameIds.begin(), nameIds.end(), street) != nameIds.end(); });
}

// The roads of the tiles that requested takes (all when it is empty), each tile's read started on the pool.
RoadReads ReadRequestedTiles(ISDKMapReader::RoadTiles tiles, const std::vector<CObjectId>& requested)
{
    RoadReads reads;
    // A null enumerator yields no reads, and the query then ends with an empty result.
    if (!tiles)
        return reads;
    while (const IRoadTile::Ptr tile = tiles->GetNext())
    {
        if (requested.empty() || std::find(requested.begin(), requested.end(), tile->GetId()) != requested.end())
            reads.push_back(tile->GetData(static_cast<ERoadType>(2047)));
    }
    return reads;
}

// Results follow the order of the tiles, then the order of roads within each tile. Duplicates are
// not removed, so a road handed out by two tiles appears twice.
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
            // The ends are tested first, so street names are fetched only for roads that pass the
            // rectangle test.
            if (EndsInside(*road, rect) && CarriesAnyOf(*road, nameIds))
                matching.push_back(std::move(road));
        }
    }
    return matching;
}
}  // namespace

// Works in two steps on the reader pool: the first starts the tile reads and joins them with
// WhenAll, the second filters the roads once the joined future is ready. Both lambdas own their
// ids and the rectangle, because they can run after the caller's arguments are gone. An empty
// roadTileIds takes all tiles, so callers must settle beforehand what an empty request means.
Library::CFuture<NamedRoads> CSDKMapReader::ReadNamedRoads(Library::CFuture<RoadTiles> tiles,
                                                           const Library::LONGRECT& rect,
                                                           std::vector<CObjectId> roadTileIds,
                                                           std::vector<CObjectId> nameIds)
{
    Library::IExecutor& pool = CSDKMapReader::Services()->GetReaderPool();
    return tiles
        .Then(
            "NamedRoads tiles",
            [roadTileIds = std::move(roadTileIds)](Library::CFuture<RoadTiles> read)
            {
                RoadReads reads = ReadRequestedTiles(read.GetValue(), roadTileIds);
                return Library::WhenAll(reads.begin(), reads.end());
            },
            pool)
        .Then(
            "NamedRoads roads",
            [rect, nameIds = std::move(nameIds)](Library::CFuture<RoadReads> reads)
            { return MatchingRoads(reads.GetValue(), rect, nameIds); },
            pool);
}

Library::CFuture<NamedRoads> CSDKMapReader::GetNamedRoads(const Library::LONGRECT& rect,
                                                          const std::vector<CObjectId>& roadTileIds,
                                                          const std::vector<CObjectId>& nameIds)
{
    // The test for empty roadTileIds is essential: passed on, an empty list would select every
    // tile in the rectangle instead of none. An inverted rectangle also gives an empty result at
    // once, while one of zero width or height goes through.
    if (rect.lLeft > rect.lRight || rect.lBottom > rect.lTop || roadTileIds.empty())
        return Library::MakeReadyFuture(NamedRoads());
    // Here the tiles are picked by id only after GetRoads has delivered them; the overload below
    // filters on the rectangles instead.
    return ReadNamedRoads(GetRoads(rect, Lod::FromNew(0), TElementType::RoadClass4), rect, roadTileIds, nameIds);
}

Library::CFuture<NamedRoads> CSDKMapReader::GetNamedRoads(const Library::CIso& iso, const Library::LONGRECT& rect,
                                                          const std::set<unsigned int>& tileOffsets,
                                                          const std::set<unsigned int>& nameOffsets)
{
    // The predicate below would refuse every rectangle for an empty set, so returning here saves
    // the lookup.
    if (rect.lLeft > rect.lRight || rect.lBottom > rect.lTop || tileOffsets.empty())
        return Library::MakeReadyFuture(NamedRoads());
    std::vector<CObjectId> nameIds;
    // Offsets become full object ids, with iso and file, so that CarriesAnyOf can compare them
    // with the ids a road reports. An empty nameOffsets leaves nameIds empty, and the result is
    // then empty too.
    for (const unsigned int offset : nameOffsets)
        nameIds.push_back(CNameIdImpl::Create(iso, MfpNameFile, static_cast<int32_t>(offset)));
    // Only the street's own tiles are read, picked before their headers: a street's box holds many more.
    const auto ofTheStreet = [iso, tileOffsets](const MapRectangle& rectangle)
    { return rectangle.m_tileIso == iso && tileOffsets.contains(rectangle.m_dwOffset); };
    // The empty tile list is deliberate: ofTheStreet has already chosen the tiles, so
    // ReadRequestedTiles must keep all it receives. The predicate holds copies of iso and
    // tileOffsets and thus does not depend on the caller's set.
    return ReadNamedRoads(GetRoadsOf(rect, Lod::FromNew(0), TElementType::RoadClass4, ofTheStreet), rect, {},
                          std::move(nameIds));
}

// The offset goes to the reader as given, and the reader's future is returned directly with no
// further step.
Library::CFuture<IName::Ptr> CSDKMapReader::GetName(const Library::CIso& iso, int nameOffset)
{
    return Name::ReadGlobalMultilangName(Services(), iso, nameOffset, /*wide=*/true);
}

// Hands over the whole list in one call instead of starting a GetName for each offset.
Library::CFuture<std::vector<IName::Ptr>> CSDKMapReader::GetNames(const Library::CIso& iso,
                                                                  const std::vector<int>& nameOffsets)
{
    return Name::MultiReadGlobalMultilangName(Services(), iso, nameOffsets, /*wide=*/true);
}
}  // namespace MapReader
