/*
 * Turns the nodes, ways and relations of one OpenStreetMap extract into an Extract of roads,
 * restrictions, places, POIs, buildings, landmarks and coastline, and tallies what it leaves out.
 * Relations come first, then relationsRead, then nodes and ways, because the land-use reader fed
 * from here must know its member ways before they arrive. A way is tried as a road first; what is
 * no road goes on to the building, coastline and POI readers. Results gather in one shared Extract
 * until Take, called once after the passes, settles the bounds, adds the land use and sorts.
 */
#include "MapBuilder/Osm/ExtractReader.h"

#include "MapBuilder/Osm/BarrierTags.h"
#include "MapBuilder/Osm/BuildingTags.h"
#include "MapBuilder/Osm/DrivingSideTags.h"
#include "MapBuilder/Osm/ExtractFile.h"
#include "MapBuilder/Osm/LandUseReader.h"
#include "MapBuilder/Osm/LandmarkTags.h"
#include "MapBuilder/Osm/LaneTags.h"
#include "MapBuilder/Osm/OsmItems.h"
#include "MapBuilder/Osm/PlaceTags.h"
#include "MapBuilder/Osm/PoiTags.h"
#include "MapBuilder/Osm/RoadTags.h"
#include "MapBuilder/Osm/SignTags.h"

#include <osmium/osm/node.hpp>
#include <osmium/osm/relation.hpp>
#include <osmium/osm/tag.hpp>
#include <osmium/osm/way.hpp>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace MapBuilder
{
namespace
{
// Whether a tag the road table skips ("key" or "key=value") is one the guidance reader reads (GuidanceReader.h).
bool ReadForGuidance(std::string_view tag)
{
    // Without a '=' find gives npos and substr keeps the whole text, so both forms yield the key.
    const std::string_view key = tag.substr(0, tag.find('='));
    return IsSignKey(key) || IsLaneKey(key);
}

// Whether a tag the road table skips is one the side of traffic is read from.
bool ReadForDrivingSide(std::string_view tag)
{
    return tag.starts_with("driving_side");
}

// Passes ways, relations and relationsRead on to a LandUseReader of its own, which keeps a
// separate tally until Take merges it.
class ExtractHandler : public PassReader<Extract>
{
public:
    explicit ExtractHandler(std::string path) : m_path(std::move(path)) {}

    void node(const osmium::Node& node) override
    {
        // Untagged nodes count towards the box too, so this comes before the return for nodes
        // without tags.
        if (node.location().valid())
            TakeInBox({ToMapUnits(node.location().x()), ToMapUnits(node.location().y())});
        if (node.tags().empty() || !node.location().valid())
            return;
        CountAddress(node.tags());
        const GeoPoint position{ToMapUnits(node.location().x()), ToMapUnits(node.location().y())};
        // These tests do not exclude each other: one node can be a car barrier, a POI and a place.
        if (node.tags()["barrier"] && BarrierStopsCars(TagsOf(node.tags())))
            m_extract.carBarriers.push_back(node.id());
        if (std::optional<MappedPoi> poi = PoiOf(node.tags()))
            Add(std::move(*poi), node.id(), false, position);
        const char* place = node.tags()["place"];
        if (!place)
            return;
        const char* name = node.tags()["name"];
        const char* capital = node.tags()["capital"];
        const std::optional<EPlace> kind = PlaceOf(place, capital ? capital : "");
        if (!kind || !name || !*name)
        {
            // An unknown kind wins over a missing name: an unknown place=foo is counted under that
            // text, named or not, and a known kind without a name under "place without name". An
            // empty name counts as missing.
            ++m_extract.skipped.tags[kind ? "place without name" : "place=" + std::string(place)];
            return;
        }
        m_extract.cityCentres.push_back({node.id(), position, *kind, name});
    }

    void way(const osmium::Way& way) override
    {
        // Stands before the road test and its return, because a road can also be a member of a
        // land-use multipolygon.
        m_landUse.way(way);
        const osmium::WayNodeList& nodes = way.nodes();
        // The smallest closed way is a triangle of four references, A B C A.
        CountAddress(way.tags(), /*houseNumbers=*/nodes.size() >= 4 && nodes.front().ref() == nodes.back().ref());
        MappedWay mapped = MapWayTags(TagsOf(way.tags()));
        if (!mapped.road)
        {
            // The three readers run independently, so one way may be a building, a coastline and a
            // POI. ReadPoiWay's answer decides whether a highway value still counts as skipped.
            ReadBuilding(way);
            ReadCoastline(way);
            // A highway value that is no road may be a POI: a rest area.
            const bool poi = ReadPoiWay(way);
            for (const std::string& tag : mapped.skipped)
            {
                if (tag.starts_with("highway=") && !poi)
                    ++m_extract.skipped.tags[tag];
            }
            return;
        }
        // Tags that another reader takes from the same way are not lost, so counting them would
        // overstate what is skipped.
        for (const std::string& tag : mapped.skipped)
        {
            if (!ReadForGuidance(tag) && !ReadForDrivingSide(tag))
                ++m_extract.skipped.tags[tag];
        }
        // Counted before the way is clipped, so a tagged road counts once, however many parts
        // remain of it, and even if none does.
        if (const std::optional<bool> left = LeftHandByTag(TagsOf(way.tags())))
            ++(*left ? m_extract.drivingSides.leftRoads : m_extract.drivingSides.rightRoads);

        std::vector<Way> parts = PartsInExtract(way, mapped);
        // The predicate also counts and notes; std::erase_if applies it exactly once to each part,
        // so no part is tallied twice.
        std::erase_if(parts, [this](const Way& part) { return LeftOutAsDegenerate(part); });
        if (parts.empty())
            return;
        // Reached only when a part is kept, so roads wholly outside do not make the extract look
        // newer. Ways that are no road have returned by now and do not count either.
        m_extract.newestEdit =
            std::max(m_extract.newestEdit, static_cast<int64_t>(way.timestamp().seconds_since_epoch()));
        std::move(parts.begin(), parts.end(), std::back_inserter(m_extract.ways));
    }

    void relation(const osmium::Relation& relation) override
    {
        m_landUse.relation(relation);
        // An address on a relation counts as skipped even when it has a house number.
        CountAddress(relation.tags(), /*houseNumbers=*/false);
        if (std::optional<CountrySide> country = CountryOfBoundary(TagsOf(relation.tags())))
        {
            m_extract.drivingSides.countries.push_back(std::move(*country));
            return;
        }
        const char* type = relation.tags()["type"];
        if (!type || std::string_view(type) != "restriction")
            return;
        const char* value = relation.tags()["restriction"];
        const std::string_view restriction = value ? value : "";
        // The prefix carries the sense: only_straight_on sets the flag, no_left_turn leaves it
        // false. A missing value becomes empty text, matches neither prefix and is counted as
        // "restriction=".
        const bool only = restriction.starts_with("only_");
        if (!only && !restriction.starts_with("no_"))
        {
            ++m_extract.skipped.tags["restriction=" + std::string(restriction)];
            return;
        }
        RawRestriction raw;
        raw.id = relation.id();
        raw.only = only;
        // Several from, to or via members are all kept, in the relation's order; other roles are
        // passed over.
        for (const osmium::RelationMember& member : relation.members())
        {
            const std::string_view role = member.role();
            const bool isWay = member.type() == osmium::item_type::way;
            if (role == "from" && isWay)
                raw.from.push_back(member.ref());
            else if (role == "to" && isWay)
                raw.to.push_back(member.ref());
            else if (role == "via")
                (isWay ? raw.viaWays : raw.viaNodes).push_back(member.ref());
        }
        m_extract.restrictions.push_back(std::move(raw));
    }

    void relationsRead() override { m_landUse.relationsRead(); }

    // Moves the gathered data out, so the handler is spent afterwards. The sorts make the result
    // independent of the order of items in the file.
    Extract Take() override
    {
        Extract extract = std::move(m_extract);
        const auto byId = [](const auto& a, const auto& b) { return a.id < b.id; };
        // The parts of a clipped way keep their order along it.
        std::stable_sort(extract.ways.begin(), extract.ways.end(), byId);
        std::sort(extract.restrictions.begin(), extract.restrictions.end(), byId);
        std::sort(extract.carBarriers.begin(), extract.carBarriers.end());
        // The box the extract was cut to: its header's, else the box of its nodes.
        if (const std::optional<ExtractBounds> header = HeaderBounds(m_path))
            extract.bounds = header;
        // Needs the settled bounds, because areas cut by the extract's edge are closed along them.
        LandUseExtract landUse = m_landUse.Take(extract.bounds, extract.skipped);
        extract.landUse = std::move(landUse.outlines);
        extract.waterLines = std::move(landUse.waterLines);
        // A cut coastline way has several pieces with the same way id; the stable sort keeps them
        // in order along the way.
        std::stable_sort(extract.coastline.begin(), extract.coastline.end(),
                         [](const CoastPiece& a, const CoastPiece& b) { return a.way < b.way; });
        std::sort(extract.buildings.begin(), extract.buildings.end(),
                  [](const Building& a, const Building& b) { return a.way < b.way; });
        std::sort(extract.landmarks.begin(), extract.landmarks.end(),
                  [](const Landmark& a, const Landmark& b) { return a.way < b.way; });
        std::sort(extract.pois.begin(), extract.pois.end(),
                  [](const Poi& a, const Poi& b) { return a.Key() < b.Key(); });
        std::sort(extract.cityCentres.begin(), extract.cityCentres.end(),
                  [](const CityCentre& a, const CityCentre& b) { return a.node < b.node; });
        return extract;
    }

private:
    // The runs of two or more neighbouring nodes that the extract holds, each a way of the way's id: a cut extract
    // lacks the nodes of its ways beyond the cut. What is cut off is counted.
    std::vector<Way> PartsInExtract(const osmium::Way& way, const MappedWay& mapped)
    {
        // Take nodes A B x C D E x F with each x outside the extract: A B and C D E become two
        // parts and the lone F is dropped. Then kept is 5 and cutOff is 8 - 5 = 3, the two x and
        // F.
        std::vector<Way> parts;
        Way part{way.id(), mapped.attributes, mapped.names, {}, {}, mapped.roadNumbers};
        size_t missing = 0;
        size_t kept = 0;
        // Pushes a copy, so that part keeps its id and attributes for the next run. A run of one
        // node makes no line; it is cleared without entering kept and so counts as cut off.
        const auto endPart = [&parts, &part, &kept]()
        {
            if (part.nodes.size() >= 2)
            {
                kept += part.nodes.size();
                parts.push_back(part);
            }
            part.nodes.clear();
            part.points.clear();
        };
        for (const osmium::NodeRef& node : way.nodes())
        {
            if (!node.location().valid())
            {
                ++missing;
                endPart();
                continue;
            }
            part.nodes.push_back(node.ref());
            part.points.push_back({ToMapUnits(node.location().x()), ToMapUnits(node.location().y())});
        }
        // An uncut way is returned with no length check: one of fewer than two nodes is left to
        // LeftOutAsDegenerate, which counts it as degenerate, not as outside.
        if (missing == 0)
            return {std::move(part)};
        // Closes the run still open at the way's last node; if that node was missing, the run is
        // empty and nothing is added.
        endPart();
        Skipped& skipped = m_extract.skipped;
        if (parts.empty())
        {
            ++skipped.waysOutside;
            skipped.Note("way " + std::to_string(way.id()) + ": no two neighbouring nodes in the extract; left out");
            return parts;
        }
        const size_t cutOff = way.nodes().size() - kept;
        ++skipped.clippedWays;
        skipped.clippedNodes += cutOff;
        skipped.Note("way " + std::to_string(way.id()) + ": leaves the extract; " + std::to_string(parts.size()) +
                     " part(s) inside kept, " + std::to_string(cutOff) + " node(s) cut off");
        return parts;
    }

    bool LeftOutAsDegenerate(const Way& part)
    {
        // Looks for a neighbouring pair that differs: A A B has one and stays, A A A has none and
        // goes, as does a part of one point or none. The points are compared in map units, not by
        // node id.
        if (std::adjacent_find(part.points.begin(), part.points.end(), std::not_equal_to<>()) != part.points.end())
            return false;
        ++m_extract.skipped.degenerateWays;
        m_extract.skipped.Note("way " + std::to_string(part.id) + ": fewer than two distinct points; left out");
        return true;
    }

    // Of the addresses only the house numbers of nodes and closed ways are written (SearchExtras.h), and the house
    // numbers placement counts those it leaves out (HouseNumbers.h); the others are counted here, so that the
    // summary says what the map lacks.
    void CountAddress(const osmium::TagList& tags, bool houseNumbers = true)
    {
        // The country goes to the driving-side data whatever becomes of the address, so it is read
        // before the returns.
        if (std::optional<std::string> country = AddressCountry(TagsOf(tags)))
            ++m_extract.drivingSides.addressCountries[*country];
        if (houseNumbers && tags["addr:housenumber"] != nullptr)
            return;
        // An item counts once however many such tags it has: addr:street and addr:city together
        // add 1.
        for (const osmium::Tag& tag : tags)
        {
            if (std::string_view(tag.key()).starts_with("addr:"))
            {
                ++m_extract.skipped.addresses;
                return;
            }
        }
    }

    // The POI the tags map to, if any; the POI keys' values no row maps are counted.
    std::optional<MappedPoi> PoiOf(const osmium::TagList& list)
    {
        MappedPoi mapped = MapPoiTags(TagsOf(list));
        for (const std::string& tag : mapped.skipped)
            ++m_extract.skipped.tags[tag];
        if (!mapped.category)
            return std::nullopt;
        return mapped;
    }

    // The category must be set, which PoiOf ensures for what it returns. fromWay tells way ids
    // from node ids, which OpenStreetMap numbers separately.
    void Add(MappedPoi mapped, int64_t id, bool fromWay, GeoPoint position)
    {
        m_extract.pois.push_back({id, fromWay, *mapped.category, position, std::move(mapped.names),
                                  std::move(mapped.brand), std::move(mapped.details)});
    }

    // A closed way of a POI tag, at the mean of its points; whether the way has a POI tag.
    bool ReadPoiWay(const osmium::Way& way)
    {
        const osmium::WayNodeList& nodes = way.nodes();
        if (nodes.size() < 4 || nodes.front().ref() != nodes.back().ref())
            return false;
        std::optional<MappedPoi> mapped = PoiOf(way.tags());
        if (!mapped)
            return false;
        // The coordinates are 32-bit integers; their sum over a way needs 64 bits.
        int64_t x = 0;
        int64_t y = 0;
        // Stops before the last node, which repeats the first and would pull the mean towards it.
        // For x of 0, 10, 10, 0, 0 the sum is 20 and count is 4, giving 5.
        for (auto node = nodes.begin(); node + 1 != nodes.end(); ++node)
        {
            // A mean over part of the outline would be off, so one missing node drops the POI. The
            // answer is still true: the way has a POI tag, and its highway value must not be
            // counted as skipped as well.
            if (!node->location().valid())
            {
                ++m_extract.skipped.pois;
                m_extract.skipped.Note("POI way " + std::to_string(way.id()) +
                                       ": a node is not in the extract; left out");
                return true;
            }
            x += node->location().x();
            y += node->location().y();
        }
        const auto count = static_cast<int64_t>(nodes.size() - 1);
        Add(std::move(*mapped), way.id(), true,
            {ToMapUnits(static_cast<int32_t>(x / count)), ToMapUnits(static_cast<int32_t>(y / count))});
        return true;
    }

    // A closed way tagged as a building; its height tags are refused, with a note, when they give no height. A
    // notable one is a landmark too.
    void ReadBuilding(const osmium::Way& way)
    {
        const auto wayTags = TagsOf(way.tags());
        const std::optional<BuildingTags> tags = BuildingOf(wayTags);
        if (!tags)
            return;
        Building building{way.id(), tags->type, tags->height, {}};
        for (const osmium::NodeRef& node : way.nodes())
        {
            // Unlike a road, a building is not clipped: one missing node drops the whole outline.
            if (!node.location().valid())
            {
                ++m_extract.skipped.buildings;
                return;
            }
            building.points.push_back({ToMapUnits(node.location().x()), ToMapUnits(node.location().y())});
        }
        if (building.points.size() < 4 || building.points.front() != building.points.back())
        {
            ++m_extract.skipped.buildings;
            return;
        }
        // Stands after the outline tests, so a dropped building adds no height problem; the
        // building itself is kept.
        if (!tags->problem.empty())
        {
            ++m_extract.skipped.buildingHeights;
            m_extract.skipped.Note("building " + std::to_string(way.id()) + ": " + tags->problem);
        }
        // Copies the outline, so it must come before the building is moved away below.
        if (std::optional<LandmarkTags> landmark = LandmarkOf(wayTags))
            m_extract.landmarks.push_back(
                {way.id(), landmark->kind, std::move(landmark->name), building.height, building.points});
        m_extract.buildings.push_back(std::move(building));
    }

    // The runs of a coastline way's nodes that the extract holds, two nodes at least.
    void ReadCoastline(const osmium::Way& way)
    {
        const char* natural = way.tags()["natural"];
        if (!natural || std::string_view(natural) != "coastline")
            return;
        CoastPiece piece{way.id(), {}, {}};
        // Adds a copy and empties the piece for the next run. Single nodes are dropped without a
        // count.
        const auto endPiece = [this, &piece]()
        {
            if (piece.nodes.size() >= 2)
                m_extract.coastline.push_back(piece);
            piece.nodes.clear();
            piece.points.clear();
        };
        for (const osmium::NodeRef& node : way.nodes())
        {
            if (!node.location().valid())
            {
                endPiece();
                continue;
            }
            piece.nodes.push_back(node.ref());
            piece.points.push_back({ToMapUnits(node.location().x()), ToMapUnits(node.location().y())});
        }
        endPiece();
    }

    void TakeInBox(const GeoPoint& point)
    {
        // The first node makes a box of no extent and later ones stretch it: (5, 7) and then (2,
        // 9) give the corners (2, 7) and (5, 9).
        if (!m_extract.bounds)
        {
            m_extract.bounds = ExtractBounds{point, point};
            return;
        }
        GeoPoint& low = m_extract.bounds->southWest;
        GeoPoint& high = m_extract.bounds->northEast;
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }

    // Kept for Take, which asks for the header's bounds only after the passes.
    std::string m_path;
    Extract m_extract;
    LandUseReader m_landUse;
};
}  // namespace

std::unique_ptr<PassReader<Extract>> ExtractPassReader(const std::string& path)
{
    return std::make_unique<ExtractHandler>(path);
}

Extract ReadExtract(const std::string& path)
{
    return ReadAlone(path, *ExtractPassReader(path));
}
}  // namespace MapBuilder
