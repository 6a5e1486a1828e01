/*
 * Compares the roads of a built map with the network, reading them by box, by id and by name
 * offset. Reading by box goes through a cache for one level of detail, which decodes a tile's
 * roads once and keeps their points, length and attributes by road id. The level check fills that
 * cache, and the attribute and length checks then look roads up in it, so they depend on a box
 * having been read before. Names, road numbers and truck limits are read from each road by its id
 * instead. The simplified levels use the same level check with a cache of their own.
 */
#include "MapBuilder/Verify/RoadChecks.h"

#include "Library/Source/Async/CFuture.h"
#include "MapBuilder/Network/Length.h"
#include "MapBuilder/Output/RoadNames.h"
#include "MapBuilder/Output/RoadRecord.h"
#include "MapBuilder/Output/SimplifiedLevelFile.h"
#include "MapBuilder/Output/Tiles.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Logistic/LogisticInfo.h"
#include "MapReader/Source/MapReader/MapObjects/IRoadTile.h"
#include "MapReader/Source/MapReader/MapObjects/NameObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "MapWriter/Folder/MapFileKind.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace MapBuilder
{
namespace
{
using MapReader::CObjectId;

// Every kind of road element but railways.
constexpr auto kRoadsAndFerries = static_cast<MapReader::ERoadType>(0x3FF);
// A share of the built length, not metres: for 200,000 m of roads the two sums may differ by up to
// 200 m.
constexpr double kLengthTolerance = 0.001;

// What is kept of a road once its tile has been read, so that later checks need not ask the engine
// again.
struct ReadRoad
{
    std::vector<GeoPoint> geometry;
    double length = 0;  // metres, as the road reports it
    MapReader::CRoadFerryAttribute attributes;
};

// What the engine should read of each attribute of the road, decoded.
std::vector<std::pair<MapReader::ERoadAttribute, uint32_t>> ExpectedAttributes(const RoadAttributes& road)
{
    // The speed limit as its 5 and 10 km/h steps hold it.
    const uint32_t speedLimit =
        road.speedLimit <= 130 ? (road.speedLimit + 2u) / 5u * 5u : std::min(180u, (road.speedLimit + 5u) / 10u * 10u);
    // A road tile gives its roads the class of its element type: a ferry's is that of ferries.
    const uint32_t roadClass = road.ferry ? static_cast<uint32_t>(MapReader::TElementType::Ferry) : road.roadClass;
    // The limit is rounded before it is compared: 52 is expected as 50, 53 as 55, 134 as 130, 135
    // as 140, and anything above as at most 180. A road closed to cars has neither direction flag;
    // its direction is expected in ClosedRoadDirection instead, which is 0 for other roads. A road
    // with controlled access counts as paved even when it is marked unpaved.
    return {
        {MapReader::RoadClass, roadClass},
        {MapReader::SpeedCategory, road.speedCategory},
        {MapReader::PosDirection, road.carAccess != EAccess::Closed && road.direction != EDirection::Backward},
        {MapReader::NegDirection, road.carAccess != EAccess::Closed && road.direction != EDirection::Forward},
        {MapReader::IPMblock, road.carAccess == EAccess::Destination},
        {MapReader::ClosedRoadDirection, road.carAccess == EAccess::Closed ? DirectionCode(road.direction) : 0u},
        {MapReader::SpecialRestriction, road.walkerAccess != EAccess::Open},
        {MapReader::SpeedRestriction, speedLimit},
        {MapReader::Ferry, road.ferry},
        {MapReader::RoundAbout, road.roundabout},
        {MapReader::Brunnel, road.tunnel},
        {MapReader::Urban, road.urban},
        {MapReader::IntersectionInternal, road.junctionInternal},
        {MapReader::LanesFlag, road.lanes},
        {MapReader::Toll, road.toll},
        {MapReader::Ramp, road.ramp},
        {MapReader::ControlledAccess, road.controlledAccess},
        {MapReader::PavedRoad, road.controlledAccess || !road.unpaved},
        {MapReader::Walkway, road.walkway},
        {MapReader::PedestrianZone, road.pedestrianZone},
        {MapReader::Prohibited, road.endsProhibitedManoeuvre},
        {MapReader::Logistics, road.HasLogistics()},
        {MapReader::RoadTypeCode, road.roadType},
    };
}

// The road tiles of boxes, each tile's roads read once.
class RoadsByBox
{
public:
    // One object serves one map at one level; another level needs another object, as
    // CheckSimplifiedLevels makes.
    RoadsByBox(MapReader::ISDKMapReader& reader, const Library::CIso& iso, int lod)
        : m_reader(reader), m_iso(iso), m_lod(lod)
    {
    }

    // Joins the roads of the tiles that meet the box. Roads are not cut to the box, so the result
    // can hold some that lie outside it but share a tile with it. A road that comes with several
    // tiles is in the result once.
    std::unordered_set<CObjectId> In(const MapWriter::Bounds& box)
    {
        MapReader::ISDKMapReader::RoadTiles tiles = TilesOf(box);
        std::unordered_set<CObjectId> found;
        for (MapReader::IRoadTile::Ptr tile = NextOfMap(tiles); tile; tile = NextOfMap(tiles))
        {
            const std::unordered_set<CObjectId>& roads = RoadsOf(*tile);
            found.insert(roads.begin(), roads.end());
        }
        return found;
    }

    // Whether the road is in a tile of the box: the tiles' own sets asked, no union of them built.
    bool Finds(const MapWriter::Bounds& box, const CObjectId& id)
    {
        // Stops at the first tile that has the road. The tiles it went through are in the cache
        // afterwards, so after a true answer Find returns the road.
        MapReader::ISDKMapReader::RoadTiles tiles = TilesOf(box);
        for (MapReader::IRoadTile::Ptr tile = NextOfMap(tiles); tile; tile = NextOfMap(tiles))
        {
            if (RoadsOf(*tile).contains(id))
                return true;
        }
        return false;
    }

    // Looks only among roads already read and reads nothing itself: null means that no call of In
    // or Finds has met the road so far, not that the map lacks it.
    const ReadRoad* Find(const CObjectId& id) const
    {
        const auto found = m_roads.find(id);
        return found == m_roads.end() ? nullptr : &found->second;
    }

private:
    MapReader::ISDKMapReader::RoadTiles TilesOf(const MapWriter::Bounds& box) const
    {
        // LONGRECT takes left, top, right, bottom in this order.
        const Library::LONGRECT rect(box.left, box.top, box.right, box.bottom);
        return Take(m_reader.GetRoads(rect, MapReader::Lod(m_lod), MapReader::TElementType::Ferry));
    }

    // The next tile of this map, or none.
    MapReader::IRoadTile::Ptr NextOfMap(MapReader::ISDKMapReader::RoadTiles& tiles) const
    {
        // The first tile has to pass the same filter as the later ones, since the box can also
        // meet tiles of other loaded maps. Without an enumerator there is no tile, which ends the
        // callers' loops at once.
        MapReader::IRoadTile::Ptr tile = tiles ? tiles->GetNext() : nullptr;
        while (tile && !(tile->GetIso() == m_iso))
            tile = tiles->GetNext();
        return tile;
    }

    // Returns the ids of the tile's roads and, on the first call for a tile, stores the roads
    // themselves in m_roads. The reference stays valid while further tiles are added, since an
    // unordered_map does not move its elements.
    const std::unordered_set<CObjectId>& RoadsOf(MapReader::IRoadTile& tile)
    {
        // Looks up and inserts in one step: added is false for a tile met before, whose set is
        // then returned as it is.
        const auto [cached, added] = m_roadsOfTile.try_emplace(tile.GetId());
        if (!added)
            return cached->second;
        MapReader::RoadEnumerator roads = Take(tile.GetData(kRoadsAndFerries));
        for (MapReader::IRoadExtended::Ptr road = roads ? roads->GetNext() : nullptr; road; road = roads->GetNext())
        {
            ReadRoad& read = m_roads[road->GetId()];
            for (const Library::LONGPOSITION& point : *road->GetGeometry())
                read.geometry.push_back({point.lX, point.lY});
            read.length = road->GetRoadLength();
            read.attributes = road->GetAttribute();
            cached->second.insert(road->GetId());
        }
        return cached->second;
    }

    MapReader::ISDKMapReader& m_reader;
    Library::CIso m_iso;
    int m_lod = 0;
    // The road ids of each tile read so far, by tile id.
    std::unordered_map<CObjectId, std::unordered_set<CObjectId>> m_roadsOfTile;
    // The roads of the tiles read so far, in one table whatever tile they came from. Pointers
    // handed out by Find stay valid while it grows.
    std::unordered_map<CObjectId, ReadRoad> m_roads;
};

// A road a level of the map should hold, with the points its record stores.
struct ExpectedRoad
{
    CObjectId id;
    // A reference, not a copy: the network or simplified road it comes from has to outlive the
    // expected list.
    const std::vector<GeoPoint>& points;
    // The road's index in the network, used to name it in failures; a simplified road has an id of
    // its own but the index of the road it stands for.
    uint32_t road;
};

// The label of a road level: its simplified file, or the level-2 file for level 0.
std::string LevelOf(int lod)
{
    // Kept when no simplified level matches, as for level 0.
    MapWriter::EMapFileKind kind = MapWriter::EMapFileKind::Level2;
    for (const SimplifiedLevel& level : kSimplifiedLevels)
    {
        if (level.lod == lod)
            kind = level.kind;
    }
    return LevelLabel(lod, kind);
}

// No more roads in the map's box than the extract has, and every road of the level found by a box around it, with
// its points. A level the engine refuses (a damaged file) fails once, with the engine's reason, not once per road.
void CheckLevel(Verification& verification, int lod, const std::vector<ExpectedRoad>& expected, RoadsByBox& roads)
{
    const std::string level = LevelOf(lod);
    // Tells a level that could not be read from one that was read but differs; Run returns in both
    // cases.
    bool readable = false;
    verification.Run("the roads of the map's box" + level,
                     [&]
                     {
                         const size_t count = roads.In(BoundsOf(verification.network)).size();
                         // Set once the whole box has been read but before the counts are
                         // compared, so a wrong count still lets the roads be checked one by one.
                         readable = true;
                         // Roads missing and roads too many both fail. A surplus road shows only
                         // here, since the loop below asks just for the expected ones.
                         if (count != expected.size())
                             verification.Fail("the map holds " + std::to_string(count) + " roads" + level +
                                               ", the extract " + std::to_string(expected.size()));
                     });
    if (!readable)
        return;
    for (const ExpectedRoad& road : expected)
    {
        verification.Run(
            verification.Describe(road.road) + level,
            [&]
            {
                // The order of the two calls matters: only after Finds has answered true is the
                // road sure to be in the cache, and the next branch uses Find's result without a
                // null test. The points must agree in number, order and coordinates.
                if (!roads.Finds(BoundsOf(road.points), road.id))
                    verification.Fail(verification.Describe(road.road) + " is not found by a box around it" + level);
                else if (roads.Find(road.id)->geometry != road.points)
                    verification.Fail(verification.Describe(road.road) + " reads back with other points" + level);
            });
    }
}

// Checks the full network at level 0, first that the roads are there with their points, then their
// attributes.
void CheckLevel0(Verification& verification, RoadsByBox& roads)
{
    std::vector<ExpectedRoad> expected;
    for (uint32_t road = 0; road < verification.network.roads.size(); ++road)
        expected.push_back({verification.RoadId(road), verification.network.roads[road].points, road});
    // Has to come before the attribute loop, which reads nothing itself and only looks at what
    // this call left in the cache.
    CheckLevel(verification, 0, expected, roads);
    for (uint32_t road = 0; road < verification.network.roads.size(); ++road)
    {
        // Null for a road that was not read. It has no attributes to compare, and the level check
        // has already failed for it or for the whole level.
        const ReadRoad* read = roads.Find(verification.RoadId(road));
        for (const auto& [attribute, value] : ExpectedAttributes(verification.network.roads[road].attributes))
        {
            // Each attribute that differs is a failure of its own, given by its number with the
            // value read and the value expected.
            if (read && read->attributes.GetAttribute(attribute) != value)
                verification.Fail(verification.Describe(road) + " reads attribute " + std::to_string(attribute) +
                                  " as " + std::to_string(read->attributes.GetAttribute(attribute)) + ", not " +
                                  std::to_string(value));
        }
    }
}

void CheckSimplifiedLevels(Verification& verification)
{
    for (const auto& [lod, simplified] : verification.map.simplifiedRoads)
    {
        // A fresh cache for each level, since its tiles are asked at that level and its roads have
        // other ids and points than those of level 0.
        RoadsByBox roads(verification.reader, verification.iso, lod);
        std::vector<ExpectedRoad> expected;
        // The id is made from the offset of the simplified record together with the level, so it
        // differs from the id of the same road at level 0.
        for (const SimplifiedRoad& road : simplified)
            expected.push_back({MapReader::CRoadIdImpl::Create(verification.iso, road.offset, MapReader::Lod(lod)),
                                road.points, road.road});
        CheckLevel(verification, lod, expected, roads);
    }
}

// Compares sums, which catches lengths that are wrong although the points are right: the read side
// adds up what each road reports, the built side measures the network's points.
void CheckLength(Verification& verification, RoadsByBox& roads)
{
    double read = 0;
    // In gives each id once, so a road in several tiles is not added twice, and it has just put
    // these roads in the cache, so Find is not null.
    for (const CObjectId& id : roads.In(BoundsOf(verification.network)))
        read += roads.Find(id)->length;
    double built = 0;
    for (const Road& road : verification.network.roads)
        built += LengthOf(road.points);
    // The allowed difference grows with the built length; with no roads at all it is 0, and two
    // sums of 0 pass.
    if (std::abs(read - built) > kLengthTolerance * built)
        verification.Fail("the map's roads are " + std::to_string(read) + " m long, the extract's " +
                          std::to_string(built) + " m");
}

// Turns an offset in the name file into the id under which a road lists that name.
CObjectId NameId(const Verification& verification, uint32_t offset)
{
    return MapReader::CNameIdImpl::Create(verification.iso, MfpNameFile, static_cast<int32_t>(offset));
}

// The truck restrictions of the road's logistics record: its first weight limit (the one at all times when it has
// one) and its height limit, or no record without either.
void CheckTruckLimits(Verification& verification, uint32_t road, const MapReader::IRoadExtended& read)
{
    const RoadAttributes& attributes = verification.network.roads[road].attributes;
    // The limit that holds at all times goes first, and the timed one counts only without it:
    // 12000 with a timed 7500 expects 12000, 0 with a timed 7500 expects 7500.
    const uint32_t weight = attributes.maxWeight != 0 ? attributes.maxWeight : attributes.timedMaxWeight.kilograms;
    const std::shared_ptr<MapReader::ILogisticInfo> logistics = Take(read.GetLogisticInfo());
    // Gives 0 without a record, the same value the network uses for no limit, so a road without
    // limits compares equal.
    const auto readLimit = [&](MapReader::LogisticAttribute::EType type)
    { return logistics ? logistics->GetDimensionalRestriction(type) : 0; };
    // The presence of the record is compared as well as its values: a record full of zeros on a
    // road that should have none still fails.
    if ((logistics != nullptr) != attributes.HasLogistics() ||
        readLimit(MapReader::LogisticAttribute::TotalWeight) != weight ||
        readLimit(MapReader::LogisticAttribute::Height) != attributes.maxHeight)
        verification.Fail(verification.Describe(road) + " reads back with other truck limits");
}

// The numbers the road's first further name holds, as the extract's "ref" gave them.
void CheckRoadNumbers(Verification& verification, uint32_t road, const MapReader::IRoadExtended& read)
{
    const std::string& numbers = verification.network.roads[road].roadNumbers;
    const MapReader::IName::Ptr name = Take(read.GetName(MapReader::IName::FirstFurtherName));
    // A road without further names gives an empty text, which is right for a road without numbers.
    const std::string readNumbers = name ? name->ToString().GetBuffer() : "";
    if (readNumbers != numbers)
        verification.Fail(verification.Describe(road) + " reads back with road numbers \"" + readNumbers +
                          "\", not \"" + numbers + "\"");
}

// Each road by its id, with its names, road numbers and weight limit; each name by its offset.
void CheckNames(Verification& verification)
{
    // Collected over the roads and keyed by offset, so a name that many roads share is read and
    // checked once, in the order of the file. The pointers lead into the network's own names.
    std::map<uint32_t, const Name*> names;
    for (uint32_t road = 0; road < verification.network.roads.size(); ++road)
    {
        std::vector<CObjectId> expected;
        // The offsets of a road run parallel to its names in the network: the same index means the
        // same name.
        for (size_t i = 0; i < verification.map.nameOffsets[road].size(); ++i)
        {
            expected.push_back(NameId(verification, verification.map.nameOffsets[road][i]));
            // emplace keeps the first name noted for an offset and ignores later ones.
            names.emplace(verification.map.nameOffsets[road][i], &verification.network.roads[road].names[i]);
        }
        // The reader lists the first further name, the road numbers, among the street names.
        if (verification.map.roadNumberOffsets[road] != kNoSideRecord)
            expected.push_back(NameId(verification, verification.map.roadNumberOffsets[road]));
        verification.Run(verification.Describe(road) + " read by its id",
                         [&]
                         {
                             const MapReader::IRoadExtended::Ptr read = verification.ReadRoad(road);
                             if (!read)
                                 return;
                             // The whole list is compared, order included, with the road numbers
                             // expected last.
                             if (read->GetStreetNames() != expected)
                                 verification.Fail(verification.Describe(road) + " reads back with other names");
                             CheckRoadNumbers(verification, road, *read);
                             CheckTruckLimits(verification, road, *read);
                         });
    }
    for (const auto& entry : names)
    {
        // Named, not bound: clang 14 lambdas do not capture structured bindings.
        const uint32_t offset = entry.first;
        const Name* name = entry.second;
        const std::string what = "the name \"" + name->text + "\" (" + name->language + ")";
        verification.Run(what + " at " + std::to_string(offset) + " of the name file (.nam)",
                         [&]
                         {
                             const MapReader::IName::Ptr read =
                                 Take(verification.reader.GetName(verification.iso, static_cast<int32_t>(offset)));
                             // The null test comes first because the others use the object. Text
                             // and language must both agree, but the message quotes only the text,
                             // so a failure that shows the same text twice means another language.
                             if (!read || !(read->ToString() == name->text.c_str()) ||
                                 !(read->GetLangIso() == Library::CIso(name->language.c_str())))
                                 verification.Fail(what + " reads back as \"" +
                                                   (read ? read->ToString().GetBuffer() : "") + "\"");
                         });
    }
}
}  // namespace

void CheckRoads(Verification& verification)
{
    // Shared by the next two checks, so that the length check works on the roads the level check
    // has read.
    RoadsByBox roads(verification.reader, verification.iso, 0);
    CheckLevel0(verification, roads);
    verification.Run("the length of the map's roads", [&] { CheckLength(verification, roads); });
    // Goes by ids and offsets, not by boxes, so it needs nothing from the cache.
    CheckNames(verification);
    CheckSimplifiedLevels(verification);
}
}  // namespace MapBuilder
