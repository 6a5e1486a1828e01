/*
 * Collects postal code positions, translated place names and house addresses from an extract, as
 * one reader that can run alone or share passes with others. The node and way callbacks add to
 * running sums and to a list of houses, while the relation callback only notes which streets
 * belong to which house. Take then joins the two, so it must come after all callbacks, and it
 * moves the result out, so it works once per reader.
 */
#include "MapBuilder/Osm/SearchExtras.h"

#include "MapBuilder/Osm/ExtractFile.h"
#include "MapBuilder/Osm/RoadTags.h"

#include <osmium/osm/node.hpp>
#include <osmium/osm/relation.hpp>
#include <osmium/osm/tag.hpp>
#include <osmium/osm/way.hpp>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

namespace MapBuilder
{
namespace
{
// Coordinates reach 1,800,000,000 in this unit, so a 32-bit sum could overflow at the second
// point; hence 64 bits.
struct PostalSum
{
    int64_t x = 0;  // 1e-7 degree
    int64_t y = 0;
    int64_t count = 0;
};

class SearchExtrasHandler : public PassReader<SearchExtras>
{
public:
    void node(const osmium::Node& node) override
    {
        if (node.tags().empty() || !node.location().valid())
            return;
        // A missing tag reads as null, which Count ignores, so no check is needed here.
        Count(node.tags()["addr:postcode"], node.location().x(), node.location().y(), 1);
        AddHouse(node.tags(), node.id(), false, node.location().x(), node.location().y());
        if (node.tags()["place"] == nullptr)
            return;
        std::vector<Name> names;
        for (const osmium::Tag& tag : node.tags())
        {
            const std::string_view key = tag.key();
            const std::string_view language = key.starts_with("name:") ? MapLanguageOf(key.substr(5)) : "";
            // Languages without a map code come back empty and are dropped, as are names with an
            // empty value.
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
            // One node without a position drops the whole way, since a mean over the rest would be
            // shifted.
            if (!node.location().valid())
                return;
            x += node.location().x();
            y += node.location().y();
        }
        const auto count = static_cast<int64_t>(nodes.size());
        // A way weighs by its node count: one with 10 node references pulls the code's mean ten
        // times as hard as a single tagged node.
        Count(code, x, y, count);
        // A building: the mean of its points, the closing one counted once.
        if (nodes.size() >= 4 && nodes.front().ref() == nodes.back().ref())
            AddHouse(way.tags(), way.id(), true, (x - nodes.back().location().x()) / (count - 1),
                     (y - nodes.back().location().y()) / (count - 1));
    }

    // An associatedStreet relation: its street ways, and its name, for the houses it names.
    void relation(const osmium::Relation& relation) override
    {
        const char* type = relation.tags()["type"];
        if (type == nullptr || std::strcmp(type, "associatedStreet") != 0)
            return;
        Street street;
        const char* name = relation.tags()["name"];
        street.name = name != nullptr ? name : "";
        // Houses are held back until all members are read, because a house may be listed before a
        // street and each house gets its own copy of the complete street.
        std::vector<std::pair<bool, int64_t>> houses;
        for (const osmium::RelationMember& member : relation.members())
        {
            const std::string_view role = member.role();
            if (role == "street" && member.type() == osmium::item_type::way)
                street.ways.push_back(member.ref());
            else if (role == "house" && member.type() != osmium::item_type::relation)
                houses.emplace_back(member.type() == osmium::item_type::way, member.ref());
        }
        for (const auto& house : houses)
            m_streets[house].push_back(street);
    }

    SearchExtras Take() override
    {
        for (const auto& [code, sum] : m_postal)
        {
            // Never zero: Count creates an entry only together with a count of at least 1.
            const int64_t count = sum.count;
            m_extras.postalCodes.push_back({code, {ToMapUnits(sum.x / count), ToMapUnits(sum.y / count)}});
        }
        // Joined only here, so it doesn't matter whether a house or its relation was read first.
        for (HouseAddress& house : m_extras.addresses)
        {
            const auto streets = m_streets.find({house.fromWay, house.id});
            if (streets == m_streets.end())
                continue;
            for (const Street& street : streets->second)
            {
                // The house's own "addr:street" wins, then the first relation with a name; the
                // ways of all its relations are gathered either way.
                if (house.street.empty())
                    house.street = street.name;
                house.streetWays.insert(house.streetWays.end(), street.ways.begin(), street.ways.end());
            }
        }
        // False sorts before true, so houses from nodes come before those from ways.
        std::sort(m_extras.addresses.begin(), m_extras.addresses.end(), [](const HouseAddress& a, const HouseAddress& b)
                  { return std::make_pair(a.fromWay, a.id) < std::make_pair(b.fromWay, b.id); });
        return std::move(m_extras);
    }

private:
    struct Street
    {
        std::string name;
        std::vector<int64_t> ways;
    };

    // x, y in 1e-7 degree. Every house number, also one without a street: a relation may give it one.
    void AddHouse(const osmium::TagList& tags, int64_t id, bool fromWay, int64_t x, int64_t y)
    {
        const char* number = tags["addr:housenumber"];
        const char* street = tags["addr:street"];
        if (number == nullptr || *number == 0)
            return;
        m_extras.addresses.push_back(
            {id, fromWay, street != nullptr ? street : "", number, {ToMapUnits(x), ToMapUnits(y)}});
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
    // By house (from a way, id): the associatedStreet relations it is a house of.
    std::map<std::pair<bool, int64_t>, std::vector<Street>> m_streets;
    SearchExtras m_extras;
};
}  // namespace

std::unique_ptr<PassReader<SearchExtras>> SearchExtrasPassReader()
{
    return std::make_unique<SearchExtrasHandler>();
}

SearchExtras ReadSearchExtras(const std::string& path)
{
    // The temporary reader lives until this full expression ends, so it outlasts the call that
    // uses it.
    return ReadAlone(path, *SearchExtrasPassReader());
}
}  // namespace MapBuilder
