#include "MapBuilder/Osm/SearchExtras.h"

#include "MapBuilder/Osm/ExtractFile.h"
#include "MapBuilder/Osm/RoadTags.h"

#include <osmium/osm/node.hpp>
#include <osmium/osm/tag.hpp>
#include <osmium/osm/way.hpp>

#include <algorithm>
#include <string_view>
#include <utility>

namespace MapBuilder
{
namespace
{
struct PostalSum
{
    int64_t x = 0;  // 1e-7 degree
    int64_t y = 0;
    int64_t count = 0;
};

class SearchExtrasHandler : public ExtractVisitor
{
public:
    void node(const osmium::Node& node) override
    {
        if (node.tags().empty() || !node.location().valid())
            return;
        Count(node.tags()["addr:postcode"], node.location().x(), node.location().y(), 1);
        AddHouse(node.tags(), node.id(), false, node.location().x(), node.location().y());
        if (node.tags()["place"] == nullptr)
            return;
        std::vector<Name> names;
        for (const osmium::Tag& tag : node.tags())
        {
            const std::string_view key = tag.key();
            const std::string_view language = key.starts_with("name:") ? MapLanguageOf(key.substr(5)) : "";
            if (!language.empty() && *tag.value() != 0)
                names.push_back({std::string(language), tag.value()});
        }
        std::sort(names.begin(), names.end(), [](const Name& a, const Name& b) { return a.language < b.language; });
        if (!names.empty())
            m_extras.placeNames[node.id()] = std::move(names);
    }

    void way(const osmium::Way& way) override
    {
        const char* code = way.tags()["addr:postcode"];
        if (code == nullptr && way.tags()["addr:housenumber"] == nullptr)
            return;
        const osmium::WayNodeList& nodes = way.nodes();
        if (nodes.empty())
            return;
        int64_t x = 0;
        int64_t y = 0;
        for (const osmium::NodeRef& node : nodes)
        {
            if (!node.location().valid())
                return;
            x += node.location().x();
            y += node.location().y();
        }
        const auto count = static_cast<int64_t>(nodes.size());
        Count(code, x, y, count);
        // A building: the mean of its points, the closing one counted once.
        if (nodes.size() >= 4 && nodes.front().ref() == nodes.back().ref())
            AddHouse(way.tags(), way.id(), true, (x - nodes.back().location().x()) / (count - 1),
                     (y - nodes.back().location().y()) / (count - 1));
    }

    SearchExtras Take()
    {
        for (const auto& [code, sum] : m_postal)
        {
            const int64_t count = sum.count;
            m_extras.postalCodes.push_back({code, {ToMapUnits(sum.x / count), ToMapUnits(sum.y / count)}});
        }
        std::sort(m_extras.addresses.begin(), m_extras.addresses.end(), [](const HouseAddress& a, const HouseAddress& b)
                  { return std::make_pair(a.fromWay, a.id) < std::make_pair(b.fromWay, b.id); });
        return std::move(m_extras);
    }

private:
    // x, y in 1e-7 degree.
    void AddHouse(const osmium::TagList& tags, int64_t id, bool fromWay, int64_t x, int64_t y)
    {
        const char* number = tags["addr:housenumber"];
        const char* street = tags["addr:street"];
        if (number == nullptr || *number == 0 || street == nullptr || *street == 0)
            return;
        m_extras.addresses.push_back({id, fromWay, street, number, {ToMapUnits(x), ToMapUnits(y)}});
    }

    void Count(const char* code, int64_t x, int64_t y, int64_t count)
    {
        if (code == nullptr || *code == 0)
            return;
        PostalSum& sum = m_postal[code];
        sum.x += x;
        sum.y += y;
        sum.count += count;
    }

    std::map<std::string, PostalSum> m_postal;
    SearchExtras m_extras;
};
}  // namespace

SearchExtras ReadSearchExtras(const std::string& path)
{
    SearchExtrasHandler handler;
    VisitExtract(path, osmium::osm_entity_bits::node | osmium::osm_entity_bits::way, handler);
    return handler.Take();
}
}  // namespace MapBuilder
