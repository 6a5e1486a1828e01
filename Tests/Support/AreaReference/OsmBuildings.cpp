/*
 * Collects closed building ways as rings with their height tags kept as raw text, and turns that
 * text into metres only when TaggedHeight is called. A building is thus kept even if its tags give
 * no usable height.
 */
#include "Support/AreaReference/OsmBuildings.h"

#include "Support/OsmExtract/ReadOsmExtract.h"

#include <osmium/osm/way.hpp>

#include <charconv>
#include <string_view>

namespace MorvaTest::AreaReference
{
namespace
{
std::optional<std::string> TagOf(const osmium::TagList& tags, const char* key)
{
    const char* value = tags.get_value_by_key(key);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// A plain number filling the text but for spaces around it and, when unit is set, a trailing "m".
std::optional<double> NumberOf(std::string text, bool unit)
{
    // Run again after the unit is taken off, since a space may stand before it: " 12 m " becomes
    // "12 m", then "12 ", then "12".
    const auto trim = [&text]
    {
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        while (!text.empty() && text.front() == ' ')
            text.erase(text.begin());
    };
    trim();
    if (unit && !text.empty() && text.back() == 'm')
    {
        text.pop_back();
        trim();
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must reach the end of the text, so "12 ft" and "12,5" give nothing rather than
    // 12. Empty text fails as an error.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

class BuildingReader : public OsmExtractHandler
{
public:
    void way(const osmium::Way& way) override
    {
        const char* kind = way.tags().get_value_by_key("building");
        const osmium::WayNodeList& nodes = way.nodes();
        // Four nodes are the least for a closed way: a triangle and its first node repeated.
        if (!kind || std::string_view(kind) == "no" || nodes.size() < 4 || nodes.front().ref() != nodes.back().ref())
            return;
        OsmBuilding building{way.id(), {}, TagOf(way.tags(), "height"), TagOf(way.tags(), "building:levels")};
        for (size_t i = 0; i + 1 < nodes.size(); ++i)
        {
            // One node without a location drops the whole building, as the ring would otherwise
            // cut a corner and show a false outline.
            if (!nodes[i].location().valid())
                return;
            building.ring.push_back({nodes[i].location().lon() * 1e5, nodes[i].location().lat() * 1e5});
        }
        buildings.push_back(std::move(building));
    }

    std::vector<OsmBuilding> buildings;
};
}  // namespace

std::optional<double> TaggedHeight(const OsmBuilding& building)
{
    // A height that does not parse or is out of range falls through to the levels: "0" with four
    // levels gives 12 metres. The range test also turns away "nan" and "inf", which from_chars
    // accepts.
    if (building.height)
        if (const std::optional<double> metres = NumberOf(*building.height, true);
            metres && *metres > 0 && *metres <= 1000)
            return metres;
    if (building.levels)
        if (const std::optional<double> levels = NumberOf(*building.levels, false);
            levels && *levels > 0 && *levels <= 300)
            return *levels * 3.0;
    return std::nullopt;
}

std::vector<OsmBuilding> ReadOsmBuildings(const std::string& extract)
{
    BuildingReader reader;
    ReadOsmExtract(extract, osmium::osm_entity_bits::node | osmium::osm_entity_bits::way, reader);
    return std::move(reader.buildings);
}
}  // namespace MorvaTest::AreaReference
