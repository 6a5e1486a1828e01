/*
 * Builds maps from a text picture and its legend by posing as an OpenStreetMap extract. A drawing
 * becomes ways, bans and addresses, is cut to one side if there is a border, and then runs through
 * the map builder's network, house, guidance and output steps. Two numberings hold it together: a
 * way's id is its road's index in the drawing plus 1, and a node's id is its letter's place in the
 * alphabet. They lead from the built network back to the letters, which fills the tables that
 * PictureMap's lookups search.
 */
#include "Support/BuiltMaps/PictureMap.h"

#include "MapBuilder/Network/HouseNumbers.h"
#include "MapBuilder/Network/Lanes.h"
#include "MapBuilder/Network/NetworkBuilder.h"
#include "MapBuilder/Network/Signposts.h"
#include "MapBuilder/Osm/BarrierTags.h"
#include "MapBuilder/Osm/LaneTags.h"
#include "MapBuilder/Osm/RoadTags.h"
#include "MapBuilder/Output/SearchIndexFile.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace MorvaTest::BuiltMaps
{
namespace
{
// 'A' is node 1 and 'Z' node 26.
int64_t NodeOf(char letter)
{
    return letter - 'A' + 1;
}

// The inverse of NodeOf, meant for ids that NodeOf made: node 3 is 'C'.
char LetterOf(int64_t node)
{
    return static_cast<char>('A' + node - 1);
}

// The way of the road between the two letters, in either order.
int64_t DrawnWayId(const Drawing& drawing, const std::string& letters)
{
    // The id is the index plus 1, so callers subtract 1 to reach the way in a full extract.
    // Letters that match no road throw, which is how the legend's entries get checked.
    for (size_t road = 0; road < drawing.roads.size(); ++road)
    {
        const DrawnRoad& drawn = drawing.roads[road];
        // The length is tested first, so shorter or longer texts match nothing and are not
        // indexed.
        if (letters.size() == 2 && ((letters[0] == drawn.from && letters[1] == drawn.to) ||
                                    (letters[1] == drawn.from && letters[0] == drawn.to)))
            return static_cast<int64_t>(road + 1);
    }
    throw std::invalid_argument("the map picture draws no road \"" + letters + "\"");
}

MapBuilder::Way WayFor(const MapPicture& picture, const Drawing& drawing, size_t road)
{
    const DrawnRoad& drawn = drawing.roads[road];
    const std::string letters{drawn.from, drawn.to};
    MapBuilder::Way way;
    way.id = static_cast<int64_t>(road + 1);
    way.attributes.direction = drawn.direction;
    // The legend may name the road in either order; the drawing's own order is tried first.
    const auto named = picture.names.find(letters) != picture.names.end()
                           ? picture.names.find(letters)
                           : picture.names.find(std::string{drawn.to, drawn.from});
    // An unlisted road is named by its letters, while one listed with an empty name gets no entry
    // in names and stays nameless.
    if (named == picture.names.end())
        way.names = {{std::string(MapBuilder::kPlainNameLanguage), letters}};
    else if (!named->second.empty())
        way.names = {{std::string(MapBuilder::kPlainNameLanguage), named->second}};
    way.nodes = {NodeOf(drawn.from), NodeOf(drawn.to)};
    // The points have to follow the order of the nodes above, from first. A letter is drawn once,
    // so two points come out.
    for (const char letter : {drawn.from, drawn.to})
    {
        for (const DrawnJunction& junction : drawing.junctions)
        {
            if (junction.letter == letter)
                way.points.push_back(junction.position);
        }
    }
    return way;
}

MapBuilder::Extract ExtractOf(const MapPicture& picture, const Drawing& drawing)
{
    MapBuilder::Extract extract;
    // One way per road in the drawing's order, which is what makes the index id - 1 valid in all
    // the steps below.
    for (size_t road = 0; road < drawing.roads.size(); ++road)
        extract.ways.push_back(WayFor(picture, drawing, road));
    for (const auto& [letters, roadClass] : picture.classes)
    {
        if (roadClass > 4)
            throw std::invalid_argument("road \"" + letters + "\" of class " + std::to_string(roadClass) +
                                        "; classes go from 0 to 4");
        extract.ways[static_cast<size_t>(DrawnWayId(drawing, letters) - 1)].attributes.roadClass = roadClass;
    }
    // A ferry as an extract's "route=ferry" reads: for passengers unless its access tags let cars on.
    const MapBuilder::MappedWay ferry = MapBuilder::MapWayTags({{"route", "ferry"}});
    for (const std::string& letters : picture.ferries)
    {
        MapBuilder::RoadAttributes& attributes =
            extract.ways[static_cast<size_t>(DrawnWayId(drawing, letters) - 1)].attributes;
        // The access legend is applied further down and overwrites carAccess. Were the ferries
        // handled after it, a ferry opened to cars would be closed again.
        attributes.ferry = true;
        attributes.carAccess = ferry.attributes.carAccess;
    }
    for (const std::string& letters : picture.ramps)
        extract.ways[static_cast<size_t>(DrawnWayId(drawing, letters) - 1)].attributes.ramp = true;
    for (const std::string& letters : picture.motorways)
        extract.ways[static_cast<size_t>(DrawnWayId(drawing, letters) - 1)].attributes.controlledAccess = true;
    for (const std::string& letters : picture.walkways)
        extract.ways[static_cast<size_t>(DrawnWayId(drawing, letters) - 1)].attributes.walkway = true;
    for (const std::string& letters : picture.tunnels)
        extract.ways[static_cast<size_t>(DrawnWayId(drawing, letters) - 1)].attributes.tunnel = true;
    for (const auto& [letters, speedCategory] : picture.speedCategories)
    {
        if (speedCategory > 7)
            throw std::invalid_argument("road \"" + letters + "\" of speed category " + std::to_string(speedCategory) +
                                        "; speed categories go from 0 to 7");
        extract.ways[static_cast<size_t>(DrawnWayId(drawing, letters) - 1)].attributes.speedCategory = speedCategory;
    }
    for (const auto& [letters, tags] : picture.access)
    {
        // The way's class decides nothing here: the tags are read beside a highway tag for their access alone.
        std::vector<std::pair<std::string_view, std::string_view>> read = {{"highway", "residential"}};
        // The views point into the picture's strings, which outlive this call.
        read.insert(read.end(), tags.begin(), tags.end());
        const MapBuilder::MappedWay mapped = MapBuilder::MapWayTags(read);
        // A tag the builder skips would leave the road unchanged without a word, so a typing error
        // in the legend is raised here.
        if (!mapped.skipped.empty())
            throw std::invalid_argument("road \"" + letters + "\": the builder does not read " +
                                        mapped.skipped.front());
        MapBuilder::RoadAttributes& attributes =
            extract.ways[static_cast<size_t>(DrawnWayId(drawing, letters) - 1)].attributes;
        // Two access fields are copied and nothing else, so the class and the other values given
        // by the legend survive the made-up highway tag.
        attributes.carAccess = mapped.attributes.carAccess;
        attributes.walkerAccess = mapped.attributes.walkerAccess;
    }
    for (const auto& [letters, limit] : picture.limits)
    {
        // The highway tag is there to make the tags those of a road; of the result just the speed
        // limit is used.
        const MapBuilder::MappedWay mapped = MapBuilder::MapWayTags({{"highway", "residential"}, {"maxspeed", limit}});
        if (!mapped.skipped.empty())
            throw std::invalid_argument("road \"" + letters + "\": the builder does not read " +
                                        mapped.skipped.front());
        extract.ways[static_cast<size_t>(DrawnWayId(drawing, letters) - 1)].attributes.speedLimit =
            mapped.attributes.speedLimit;
    }
    for (const auto& [letter, tags] : picture.barriers)
    {
        // Called for its exception alone: a barrier at a letter that is not drawn is refused, even
        // if it would not stop cars.
        JunctionPosition(drawing, letter);
        if (MapBuilder::BarrierStopsCars({tags.begin(), tags.end()}))
            extract.carBarriers.push_back(NodeOf(letter));
    }
    std::sort(extract.carBarriers.begin(), extract.carBarriers.end());
    // WayFor looks names up by road, so a name for a road that is not drawn would go unnoticed;
    // the lookup here throws for it.
    for (const auto& names : picture.names)
        DrawnWayId(drawing, names.first);
    for (const std::vector<std::string>& ban : picture.bans)
    {
        // Checked first, because the code below takes the first character of a junction and reads
        // the second and the last but one.
        if (ban.size() < 3 ||
            std::any_of(ban.begin(), ban.end(), [](const std::string& junction) { return junction.size() != 1; }))
            throw std::invalid_argument("a ban is three junctions or more: {\"A\", \"B\", \"C\"}");
        MapBuilder::RawRestriction restriction;
        restriction.id = static_cast<int64_t>(extract.restrictions.size() + 1);
        // {"A", "B", "C"} gives from AB, via node 2 and to BC. {"A", "B", "C", "D"} gives from AB,
        // via way BC and to CD, with no via node.
        restriction.from = {DrawnWayId(drawing, ban[0] + ban[1])};
        if (ban.size() == 3)
            restriction.viaNodes = {NodeOf(ban[1][0])};
        // With three junctions the condition 1 + 2 < 3 fails at once, so a ban has either a via
        // node or via ways. With four, via = 1 adds the one road in between.
        for (size_t via = 1; via + 2 < ban.size(); ++via)
            restriction.viaWays.push_back(DrawnWayId(drawing, ban[via] + ban[via + 1]));
        restriction.to = {DrawnWayId(drawing, ban[ban.size() - 2] + ban.back())};
        extract.restrictions.push_back(restriction);
    }
    return extract;
}

// The houses as an extract gives them, each street named as its road unless the house names its own.
std::vector<MapBuilder::HouseAddress> AddressesOf(const MapPicture& picture, const Drawing& drawing)
{
    std::vector<MapBuilder::HouseAddress> addresses;
    for (const PictureHouse& house : picture.houses)
    {
        // The road may be written in either order here too; the reversed string is the second
        // attempt.
        const auto named = picture.names.find(house.road) != picture.names.end()
                               ? picture.names.find(house.road)
                               : picture.names.find(std::string{house.road.rbegin(), house.road.rend()});
        const std::string road = named != picture.names.end() ? named->second : house.road;
        // Addresses stay in the order of picture.houses, one for one. KeepSide relies on this to
        // find the road of an address.
        addresses.push_back({static_cast<int64_t>(addresses.size() + 1), false,
                             house.street.empty() ? road : house.street, house.number, HousePosition(drawing, house)});
    }
    return addresses;
}

// The changes by the network's junctions.
MapBuilder::Level0JunctionChange ChangeOf(const Drawing& drawing, const MapBuilder::RoadNetwork& network,
                                          const JunctionRecordChanges& changes)
{
    // No changes give an empty function instead of one that searches for nothing at each junction.
    if (changes.empty())
        return {};
    for (const auto& letter : changes)
    {
        // The function returned below looks up the network's junctions, so a change for a letter
        // that is not drawn would not be missed there; it is refused beforehand.
        if (std::none_of(drawing.junctions.begin(), drawing.junctions.end(),
                         [&](const DrawnJunction& junction) { return junction.letter == letter.first; }))
            throw std::invalid_argument(std::string("the map picture draws no junction ") + letter.first);
    }
    // Holds network and changes by reference, so it may be called only while both are alive and
    // the network has not been moved away.
    return [&network, &changes](uint32_t junction, MapWriter::JunctionRecord& record)
    {
        const auto change = changes.find(LetterOf(network.junctions[junction].node));
        if (change != changes.end())
            change->second(record);
    };
}
// The extract's ways, bans and houses on one side of the border; a ban across it is refused.
void KeepSide(MapBuilder::Extract& extract, std::vector<MapBuilder::HouseAddress>& addresses, const MapPicture& picture,
              const Drawing& drawing, size_t side)
{
    // Finds the road through the id, not through the position in extract.ways, which no longer
    // matches once ways are erased.
    const auto onSide = [&](int64_t way) { return drawing.roads[static_cast<size_t>(way - 1)].map == side; };
    std::erase_if(extract.ways, [&](const MapBuilder::Way& way) { return !onSide(way.id); });
    for (const MapBuilder::RawRestriction& ban : extract.restrictions)
    {
        // Has to come before the bans are erased, as they are then sorted by their first road
        // alone.
        if (onSide(ban.from.front()) != onSide(ban.to.front()))
            throw std::invalid_argument("the map picture's legend: a ban across the border");
    }
    std::erase_if(extract.restrictions,
                  [&](const MapBuilder::RawRestriction& ban) { return !onSide(ban.from.front()); });
    std::vector<MapBuilder::HouseAddress> kept;
    // An address does not carry its road's letters, so they come from the house at the same index.
    // The kept ones go to a new vector, since erasing in place would shift the indexes against
    // picture.houses.
    for (size_t house = 0; house < addresses.size(); ++house)
    {
        if (onSide(DrawnWayId(drawing, picture.houses[house].road)))
            kept.push_back(addresses[house]);
    }
    addresses = std::move(kept);
}

// The lanes of a drawn road, read by the builder as the "turn:lanes" of its way; a lane whose arrows the builder
// does not read is refused.
std::optional<MapBuilder::WayLanes> LanesOf(const DrawnRoad& road)
{
    std::vector<std::pair<std::string_view, std::string_view>> tags;
    // The tag is written with its direction on one-way roads as well; only the directions that
    // have a note get one.
    if (!road.forward.lanes.empty())
        tags.emplace_back("turn:lanes:forward", road.forward.lanes);
    if (!road.backward.lanes.empty())
        tags.emplace_back("turn:lanes:backward", road.backward.lanes);
    if (tags.empty())
        return std::nullopt;
    std::optional<MapBuilder::WayLanes> lanes = MapBuilder::MapWayLaneTags(tags, road.direction);
    // Pairs the text of a direction with what the builder read of it. The pointer is null when the
    // builder returned no lanes at all, which counts as unreadable below.
    for (const auto& [drawn, read] : {std::pair(&road.forward.lanes, lanes ? &lanes->forward : nullptr),
                                      std::pair(&road.backward.lanes, lanes ? &lanes->backward : nullptr)})
    {
        if (drawn->empty())
            continue;
        std::vector<std::string_view> texts;  // from the left
        // Cuts at '|' and keeps empty pieces. "left|through;right" has 18 characters: at is 0,
        // then 5, then 19, which ends the loop with two lanes. "left|" also gives two, the second
        // without arrows.
        for (size_t at = 0; at <= drawn->size(); at = std::min(drawn->find('|', at), drawn->size()) + 1)
            texts.push_back(std::string_view(*drawn).substr(at, std::min(drawn->find('|', at), drawn->size()) - at));
        // The builder's lanes are rightmost first.
        bool readable = read && read->size() == texts.size();
        // Text lane 0 is the leftmost, so of two lanes it is compared with the builder's lane 1.
        // An empty lane or "none" may lack arrows; any other text has to have given at least one.
        for (size_t lane = 0; readable && lane < texts.size(); ++lane)
            readable = texts[lane].empty() || texts[lane] == "none" || (*read)[texts.size() - 1 - lane].arrows != 0;
        if (!readable)
            throw std::invalid_argument("road \"" + std::string{road.from, road.to} +
                                        "\": the builder reads no lanes \"" + *drawn + "\"");
    }
    return lanes;
}

// The signposts and lanes the picture draws and its legend gives, the signposts changed as asked.
MapBuilder::RoadGuidance GuidanceOf(const MapPicture& picture, const Drawing& drawing, MapBuilder::RoadNetwork& network,
                                    const SignpostChanges& changes)
{
    MapBuilder::GuidanceExtract extract;
    // The legend's signs go in before the drawn ones, so that the loop below can notice a road
    // signed in both ways.
    for (const auto& [letters, destinations] : picture.destinations)
        extract.waySigns[DrawnWayId(drawing, letters)].forward = destinations;
    for (size_t road = 0; road < drawing.roads.size(); ++road)
    {
        const DrawnRoad& drawn = drawing.roads[road];
        const int64_t way = static_cast<int64_t>(road + 1);
        // The pointers to members let one loop body fill the forward signs from the forward note
        // and the backward signs from the backward note.
        for (const auto& [guidance, signs] : {std::pair(&drawn.forward, &MapBuilder::WaySigns::forward),
                                              std::pair(&drawn.backward, &MapBuilder::WaySigns::backward)})
        {
            if (guidance->places.empty())
                continue;
            // The [] creates the way's entry, so it is reached only for a direction that has
            // places; roads without signs get none here.
            MapBuilder::Destinations& destinations = extract.waySigns[way].*signs;
            if (!destinations.Empty())
                throw std::invalid_argument("road \"" + std::string{drawn.from, drawn.to} +
                                            "\": a sign both drawn and in the legend");
            destinations.places = guidance->places;
        }
        // A road without lane notes adds no entry to wayLanes.
        if (std::optional<MapBuilder::WayLanes> lanes = LanesOf(drawn))
            extract.wayLanes[way] = std::move(*lanes);
    }
    MapBuilder::RoadGuidance guidance;
    MapBuilder::AddSignposts(network, extract, guidance);
    MapBuilder::AddLanes(network, extract, guidance, MapBuilder::ELaneCounts::Leave);
    for (const auto& [letters, change] : changes)
    {
        // Looked up once per change and outside the loops, so letters of a road that is not drawn
        // throw even when there are no signposts.
        const int64_t way = DrawnWayId(drawing, letters);
        for (MapBuilder::RoadSigns& road : guidance.signs)
        {
            for (MapBuilder::Signpost& sign : road.signposts)
            {
                // A change for "BC" reaches the signposts that lead onto BC, whichever road
                // carries them. The test goes by way id, as a signpost holds indexes into
                // network.roads.
                if (std::any_of(sign.toRoads.begin(), sign.toRoads.end(),
                                [&](uint32_t to) { return network.roads[to].way == way; }))
                    change(sign);
            }
        }
    }
    return guidance;
}

// The map of the picture's roads of one side of the border (all of them without a border), its border junctions
// marked for the neighbouring map's graph.
PictureMap BuildSide(const MapPicture& picture, const Drawing& drawing, std::optional<size_t> side,
                     const std::string& code, MapBuilder::EFileBlocks blocks, const JunctionRecordChanges& changes,
                     const SignpostChanges& signChanges)
{
    // The extract covers the whole picture even when one side is wanted: the legend is checked in
    // full, and the index id - 1 holds until KeepSide cuts the ways.
    MapBuilder::Extract extract = ExtractOf(picture, drawing);
    std::vector<MapBuilder::HouseAddress> addresses = AddressesOf(picture, drawing);
    if (side)
        KeepSide(extract, addresses, picture, drawing, *side);
    MapBuilder::RoadNetwork network = MapBuilder::BuildNetwork(extract);
    // Whatever stands in the skipped list by now becomes an error, so a test does not run on a map
    // that lacks part of its legend.
    if (!extract.skipped.messages.empty())
        throw std::invalid_argument("the map picture's legend: " + extract.skipped.messages.front());
    MapBuilder::PlaceHouses(network, addresses, extract.skipped);
    // The extract has no notion of a border, so the flag is set on the finished network, before
    // BuildMap reads it.
    for (MapBuilder::Junction& junction : network.junctions)
    {
        junction.border = std::any_of(drawing.junctions.begin(), drawing.junctions.end(),
                                      [&](const DrawnJunction& drawn)
                                      { return drawn.border && drawn.letter == LetterOf(junction.node); });
    }

    PictureMap map;
    map.code = code;
    // The function from ChangeOf refers to the local network, which stays in place until the end
    // of this method.
    map.build = MapBuilder::BuildMap(network, {}, {}, {}, {code, 2024, 1}, blocks, ChangeOf(drawing, network, changes),
                                     GuidanceOf(picture, drawing, network, signChanges));
    // Addresses are already cut to the side, so of two maps one may get a search index and the
    // other none.
    if (!addresses.empty())
        MapBuilder::AddSearchIndex(map.build, network, {}, {}, {});
    for (size_t road = 0; road < network.roads.size(); ++road)
    {
        // One side's network lacks the other side's roads, so its indexes differ from the
        // drawing's; the way id leads back to the drawn road. roadOffsets, in contrast, goes by
        // the network's index and gives the road's id in the map.
        const MapBuilder::Road& built = network.roads[road];
        const DrawnRoad& drawn = drawing.roads[static_cast<size_t>(built.way - 1)];
        map.roads.push_back({{drawn.from, drawn.to},
                             built.names.empty() ? std::string() : built.names.front().text,
                             map.build.roadOffsets[road]});
    }
    for (size_t junction = 0; junction < network.junctions.size(); ++junction)
    {
        // The build stores offsets by level and then junction; here they are turned round to
        // letter and then level, the order JunctionAt searches in.
        auto& offsets = map.junctionOffsets[LetterOf(network.junctions[junction].node)];
        for (size_t level = 0; level < MapBuilder::kGraphLevels; ++level)
            offsets[level] = map.build.junctionOffsets[level][junction];
    }
    // Moved last, because the loops above and the function from ChangeOf still read the network.
    map.network = std::move(network);
    return map;
}
}  // namespace

uint32_t PictureMap::RoadId(const std::string& letters) const
{
    for (const PictureRoad& road : roads)
    {
        // The letters may come in either order. On a map of one side, a road of the other side is
        // not found and throws.
        if (road.letters == letters || road.letters == std::string{letters.rbegin(), letters.rend()})
            return road.id;
    }
    throw std::invalid_argument("the map picture draws no road \"" + letters + "\"");
}

// An id that is not in the map gives a text such as "road 77" instead of an exception, while a
// nameless road gives an empty string.
std::string PictureMap::RoadName(uint32_t id) const
{
    for (const PictureRoad& road : roads)
    {
        if (road.id == id)
            return road.name;
    }
    return "road " + std::to_string(id);
}

std::optional<char> PictureMap::JunctionAt(size_t level, uint32_t offset) const
{
    for (const auto& [letter, offsets] : junctionOffsets)
    {
        // Offset 0 stands for no junction and matches nothing; without this test it would find a
        // letter whose offset on that level is 0.
        if (offset != 0 && offsets.at(level) == offset)
            return letter;
    }
    return std::nullopt;
}

PictureMap BuildPictureMap(const MapPicture& picture, const std::string& code, MapBuilder::EFileBlocks blocks,
                           const JunctionRecordChanges& changes, const SignpostChanges& signChanges)
{
    const Drawing drawing = ReadPicture(picture);
    // With no side given, a drawing with a border would come out as one map of both sides, so it
    // is refused.
    if (drawing.border)
        throw std::invalid_argument("the map picture draws a border: BuildPictureMaps builds its two maps");
    return BuildSide(picture, drawing, std::nullopt, code, blocks, changes, signChanges);
}

PictureMaps BuildPictureMaps(const MapPicture& picture, const std::array<std::string, 2>& codes,
                             MapBuilder::EFileBlocks blocks)
{
    const Drawing drawing = ReadPicture(picture);
    if (!drawing.border)
        throw std::invalid_argument("the map picture draws no border between two maps");
    PictureMaps maps;
    // Side 0, west of the border, takes the first code and side 1 the second. Both come from the
    // same drawing, so a junction on the border has the same node id and position in the two maps.
    for (size_t side = 0; side < maps.maps.size(); ++side)
        maps.maps[side] = BuildSide(picture, drawing, side, codes[side], blocks, {}, {});
    return maps;
}

// Returns a reference into this object, valid as long as the object lives. If both maps had the
// same code, the western one would be found.
const PictureMap& PictureMaps::Map(const std::string& code) const
{
    for (const PictureMap& map : maps)
    {
        if (map.code == code)
            return map;
    }
    throw std::invalid_argument("no picture map \"" + code + "\"");
}
}  // namespace MorvaTest::BuiltMaps
