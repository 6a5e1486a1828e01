/*
 * Assembles all the files of a map from the road network and the features around it. Several files
 * point into each other, so the logistics, sign and lane records and the routing graph are first
 * laid out to learn their offsets, and encoded again once the offsets they hold are known. This
 * works only while the second pass puts each record where the first did. Finished contents go to a
 * collector that can compress them on a pool, and the offsets are returned beside the files.
 */
#include "MapBuilder/Output/MapBuild.h"

#include "MapBuilder/Output/AddressRanges.h"
#include "MapBuilder/Output/CityCentreFiles.h"
#include "MapBuilder/Output/LandUse.h"
#include "MapBuilder/Output/LaneRecords.h"
#include "MapBuilder/Output/Level0File.h"
#include "MapBuilder/Output/Logistics.h"
#include "MapBuilder/Output/OverlayCells.h"
#include "MapBuilder/Output/PoiTree.h"
#include "MapBuilder/Output/RoadCities.h"
#include "MapBuilder/Output/RoadNames.h"
#include "MapBuilder/Output/RoadRecord.h"
#include "MapBuilder/Output/SignFile.h"
#include "MapBuilder/Output/Tiles.h"
#include "MapBuilder/Output/TmcLocations.h"
#include "MapWriter/Container/MapFileWriter.h"
#include "MapWriter/Header/MapHeader.h"

#include "Library/Source/Async/Async.h"
#include "Library/Source/Threading/LFThreadPool.h"

#include <array>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace MapBuilder
{
namespace
{
constexpr uint32_t kBlockLength = 4096;
constexpr int kBrotliQuality = 5;
// This goes into the folder's provider field; the header carries the token below instead.
const std::string kProvider = "osm";
// The header's provider token that marks a map made from OpenStreetMap data.
const std::string kOpenStreetMapProvider = "os";

// The roads' box, and the city centres', areas' and POIs' beside them.
MapWriter::Bounds MapBox(const RoadNetwork& network, const std::vector<CityCentre>& centres,
                         const std::vector<LandArea>& areas, const std::vector<Poi>& pois)
{
    std::vector<GeoPoint> points;
    // Two opposite corners are enough to bring the whole road box into the point list.
    const MapWriter::Bounds roads = BoundsOf(network);
    points.push_back({roads.left, roads.bottom});
    points.push_back({roads.right, roads.top});
    for (const CityCentre& centre : centres)
        points.push_back(centre.position);
    for (const LandArea& area : areas)
    {
        for (const Triangle& triangle : area.triangles)
            points.insert(points.end(), triangle.begin(), triangle.end());
    }
    for (const Poi& poi : pois)
        points.push_back(poi.position);
    return BoundsOf(points);
}

// The box is stored as its lower left corner with a width and a height, not as four edges.
MapWriter::Bytes EncodeHeader(const MapWriter::Bounds& box, const MapIdentity& identity)
{
    MapWriter::MapHeader header;
    header.text.country = identity.code;
    header.text.drivingSide = identity.leftHandTraffic ? "L" : "R";
    header.text.provider = kOpenStreetMapProvider;
    // Two digits of the year and two of the month: 2024 and 5 give "2405", which fits the buffer
    // with its terminator.
    char release[8];
    std::snprintf(release, sizeof(release), "%02d%02d", identity.year % 100, identity.month);
    header.text.release = release;
    header.x = box.left;
    header.y = box.bottom;
    header.width = box.right - box.left;
    header.height = box.top - box.bottom;
    const MapWriter::AttributePositions& positions = AttributePositions();
    header.roadAttributeMask = MapWriter::Bytes(positions.begin(), positions.end());
    // The header is encoded once just for its size, because the level header follows directly
    // after it, and again with that offset filled in. This needs the size to stay the same
    // whatever the offset's value.
    header.levelHeaderOffset = static_cast<uint32_t>(MapWriter::EncodeMapHeader(header).size());
    return MapWriter::EncodeMapHeader(header);
}

}  // namespace

// Brotli: the engine warns of every zlib file it opens, and Zstandard files want a dictionary beside them. At a
// middle quality: the best takes ten times as long for a tenth fewer bytes.
MapWriter::Bytes CompressedMapFile(MapWriter::Bytes content)
{
    return MapWriter::MapFileWriter(MapWriter::EMapFileTag::Map3, kBlockLength)
        .SetBrotliQuality(kBrotliQuality)
        .SetContent(std::move(content))
        .Build();
}

namespace
{
// The map's files, each compressed on a pool as soon as it is made (with Brotli blocks): a file's content is not held
// beside the others' till the end, and the files compress side by side.
class FilesInMaking
{
public:
    explicit FilesInMaking(EFileBlocks blocks) : m_blocks(blocks), m_pool("MapBuilder files", 2) { m_pool.TryCreate(); }
    FilesInMaking(const FilesInMaking&) = delete;
    FilesInMaking& operator=(const FilesInMaking&) = delete;
    // When an exception cuts the build short before Take, compressions may still be running on the
    // pool. They are waited for before it is torn down.
    ~FilesInMaking()
    {
        for (const auto& [kind, file] : m_files)
            file.Wait();
        m_pool.TryInvalidateAndDestroy();
    }

    // Takes over the content, so the caller's buffer is given up. Putting the same kind twice
    // replaces the earlier file.
    void Put(MapWriter::EMapFileKind kind, MapWriter::Bytes content)
    {
        // The lambda owns the bytes and is mutable so that it can move them on. Files that need no
        // compression become ready futures, so that Take can treat both sorts alike.
        m_files[kind] = m_blocks == EFileBlocks::Brotli
                            ? Library::Async("CompressMapFile", m_pool,
                                             [content = std::move(content)]() mutable
                                             { return CompressedMapFile(std::move(content)); })
                            : Library::MakeReadyFuture(std::move(content));
    }

    // Throws what a compression threw.
    std::map<MapWriter::EMapFileKind, MapWriter::Bytes> Take()
    {
        std::map<MapWriter::EMapFileKind, MapWriter::Bytes> files;
        // Blocks until each file is finished, so it belongs after the last Put.
        for (auto& [kind, file] : m_files)
            files[kind] = file.GetValue();
        return files;
    }

private:
    EFileBlocks m_blocks;
    Library::LFThreadPool m_pool;
    std::map<MapWriter::EMapFileKind, Library::CFuture<MapWriter::Bytes>> m_files;
};
}  // namespace

MapBuild BuildMap(const RoadNetwork& network, const std::vector<CityCentre>& centres,
                  const std::vector<LandArea>& areas, const std::vector<Poi>& pois, const MapIdentity& identity,
                  EFileBlocks blocks, const Level0JunctionChange& change, const RoadGuidance& guidance,
                  const std::vector<Footprint>& buildings, const std::vector<LandmarkSite>& landmarks)
{
    // Checked before anything else, because the header's box, the level-0 file and the graph are
    // all derived from the roads.
    if (network.roads.empty())
        throw std::runtime_error("the extract holds no roads");
    // The records need the name file's offsets of their time domains, while the side data made
    // along with the names needs the records' offsets. This pass breaks the circle by fixing the
    // places alone.
    const LogisticsFile placedLogistics = EncodeLogistics(network);
    // Signs are in the same circle, and need the level-0 road offsets besides, so both inputs are
    // left empty here.
    const SignFile placedSigns = EncodeSignFile(guidance, network.roads.size(), {}, {});
    // The lane records follow the sign records in the sign file.
    const auto laneStart = static_cast<uint32_t>(placedSigns.content.size());
    const LaneRecords placedLanes = EncodeLaneRecords(guidance, network.roads.size(), laneStart, {});
    // Sign texts and time domains are stored in the name file together, and both later look up
    // their offsets in names.textOffsets.
    std::vector<std::string> texts = SignTexts(guidance);
    texts.insert(texts.end(), placedLogistics.timeDomains.begin(), placedLogistics.timeDomains.end());
    RoadNames names = EncodeRoadNames(network, centres, placedLogistics.recordOffsets, texts, placedSigns.signOffsets,
                                      placedLanes.laneOffsets);
    LogisticsFile logistics = EncodeLogistics(network, names.textOffsets);
    // The side data already holds the offsets of the first pass, so a record that moved would
    // leave roads pointing at the wrong limits.
    if (logistics.recordOffsets != placedLogistics.recordOffsets)
        throw std::logic_error("the logistics records moved when their time domains were filled in");
    const MapWriter::Bounds box = MapBox(network, centres, areas, pois);
    // Element records above level 0 carry logistics offsets only in a map that has logistics.
    const std::vector<uint32_t> upperLogistics =
        logistics.content.empty() ? std::vector<uint32_t>{} : logistics.recordOffsets;
    // Roads hold junction offsets and junctions hold road offsets. The graph's layout comes first,
    // then the roads, then the graph's real content; the layout and the final encoding must get
    // the same logistics and change to agree on the places.
    const JunctionOffsets junctions = LayOutRoutingGraph(network, upperLogistics, change);
    const MapWriter::Bytes header = EncodeHeader(box, identity);
    AddressFile addresses = EncodeAddressFile(network);
    std::vector<uint32_t> cityNames;
    // Turns each road's centre index into the offset of that centre's name, keeping the order of
    // the roads, by which the level-0 encoder looks it up.
    for (const uint32_t city : RoadCities(network, centres))
        cityNames.push_back(city == kNoCentre ? kNoCityName : names.centreNameOffsets[city]);
    Level0File level0 = EncodeLevel0File(network, header, names.complexOffsets, addresses.recordOffsets, junctions[0],
                                         cityNames, guidance);
    SignFile signs = EncodeSignFile(guidance, network.roads.size(), names.textOffsets, level0.roadOffsets);
    if (signs.signOffsets != placedSigns.signOffsets)
        throw std::logic_error("the sign records moved when their offsets were filled in");
    // Uses the start of the first pass again, since the side data holds lane offsets counted from
    // it.
    const LaneRecords lanes = EncodeLaneRecords(guidance, network.roads.size(), laneStart, level0.roadOffsets);
    std::array<MapWriter::Bytes, kGraphLevels> graph =
        EncodeRoutingGraph(network, level0.roadOffsets, junctions, upperLogistics, change);

    MapBuild map;
    map.folder.code = identity.code;
    map.folder.provider = kProvider;
    map.folder.year = identity.year;
    map.folder.month = identity.month;
    FilesInMaking files(blocks);
    // Only the content is moved out; the road offsets and tiles in level0 are still needed below.
    files.Put(MapWriter::EMapFileKind::Level2, std::move(level0.content));
    // Relies on the five graph kinds having consecutive values from Graph0 on, in the order of the
    // levels.
    for (size_t level = 0; level < kGraphLevels; ++level)
        files.Put(static_cast<MapWriter::EMapFileKind>(static_cast<size_t>(MapWriter::EMapFileKind::Graph0) + level),
                  std::move(graph[level]));
    files.Put(MapWriter::EMapFileKind::Overlay,
              MapWriter::EncodeOverlayFile(CutIntoOverlayCells(network, junctions[0])));
    files.Put(MapWriter::EMapFileKind::Cof, std::move(names.sideData));
    files.Put(MapWriter::EMapFileKind::Name, std::move(names.nameFile));
    if (!logistics.content.empty())
        files.Put(MapWriter::EMapFileKind::Logistics, std::move(logistics.content));
    // Lanes alone are reason enough for the file, as their records have no file of their own.
    if (!guidance.signs.empty() || !guidance.lanes.empty())
    {
        MapWriter::Bytes signFile = std::move(signs.content);
        // The lane offsets hold only if the sign records fill exactly laneStart bytes: with 300
        // bytes of signs, the first lane record has to land at 300.
        MapWriter::AppendBytes(signFile, lanes.content);
        files.Put(MapWriter::EMapFileKind::Sign, std::move(signFile));
    }
    if (!addresses.content.empty())
        files.Put(MapWriter::EMapFileKind::Adrh, std::move(addresses.content));
    for (const SimplifiedLevel& level : kSimplifiedLevels)
    {
        SimplifiedLevelFile file =
            EncodeSimplifiedLevelFile(network, level, static_cast<uint32_t>(header.size()), names.complexOffsets);
        // A level that keeps no roads gets neither a file nor an entry in simplifiedRoads, so a
        // lookup by its lod can come up empty.
        if (file.roads.empty())
            continue;
        files.Put(level.kind, std::move(file.content));
        map.simplifiedRoads[level.lod] = std::move(file.roads);
    }
    for (auto& [kind, file] : EncodeCityCentreFiles(centres, names.centreNameOffsets, box))
        files.Put(kind, std::move(file));
    for (const AreaLevel& level : kAreaLevels)
    {
        // Each level picks its own share of the areas, and one with nothing to show is left out of
        // the map.
        const std::vector<LandArea> shown = AreasOfLevel(areas, level);
        if (!shown.empty())
            files.Put(level.kind, EncodeLandUse(shown, box));
    }
    if (!buildings.empty())
        files.Put(MapWriter::EMapFileKind::City2D, EncodeBuildingFile(buildings));
    if (!landmarks.empty())
        files.Put(MapWriter::EMapFileKind::Landmarks, EncodeLandmarkFile(landmarks));
    // Needs the final road offsets, so it can only run after the level-0 file has been encoded.
    if (const MapWriter::TrafficFile tmc = SyntheticTmcLocations(network, level0.roadOffsets); !tmc.locations.empty())
        files.Put(MapWriter::EMapFileKind::Traffic, MapWriter::EncodeTrafficFile(tmc));
    if (!pois.empty())
    {
        PoiTree poiFile = EncodePoiTree(pois);
        files.Put(MapWriter::EMapFileKind::PoiTree, std::move(poiFile.content));
        map.poiOffsets = std::move(poiFile.recordOffsets);
    }
    // Waits for the outstanding compressions; if one failed, its exception leaves BuildMap here
    // and no map is returned.
    map.folder.files.files = files.Take();
    // The offsets go out with the files, so that a caller can find a given road, junction, name or
    // sign in them without parsing.
    map.roadOffsets = level0.roadOffsets;
    map.roadTiles = level0.roadTiles;
    map.junctionOffsets = junctions;
    map.nameOffsets = names.nameOffsets;
    map.roadNumberOffsets = names.roadNumberOffsets;
    map.houseNameOffsets = names.houseNameOffsets;
    map.houseStreetOffsets = names.houseStreetOffsets;
    map.centreNameOffsets = names.centreNameOffsets;
    map.box = box;
    map.guidance = guidance;
    map.signOffsets = signs.signOffsets;
    map.laneOffsets = lanes.laneOffsets;
    map.signTextOffsets = names.textOffsets;
    map.buildings = buildings;
    return map;
}
}  // namespace MapBuilder
