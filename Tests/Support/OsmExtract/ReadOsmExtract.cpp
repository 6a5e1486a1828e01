#include "Support/OsmExtract/ReadOsmExtract.h"

#include <osmium/handler.hpp>
#include <osmium/handler/node_locations_for_ways.hpp>
#include <osmium/index/map/flex_mem.hpp>
#include <osmium/io/pbf_input.hpp>
#include <osmium/visitor.hpp>

#include <exception>
#include <stdexcept>

namespace MorvaTest
{
namespace
{
// libosmium finds a handler's functions by name at compile time; this one hands each object on to the reference's.
class HandOn : public osmium::handler::Handler
{
public:
    explicit HandOn(OsmExtractHandler& to) : m_to(to) {}

    void node(const osmium::Node& node) { m_to.node(node); }
    void way(const osmium::Way& way) { m_to.way(way); }
    void relation(const osmium::Relation& relation) { m_to.relation(relation); }

private:
    OsmExtractHandler& m_to;
};
}  // namespace

void ReadOsmExtract(const std::string& path, osmium::osm_entity_bits::type kinds, OsmExtractHandler& handler)
{
    try
    {
        osmium::io::Reader reader(path, kinds);
        osmium::index::map::FlexMem<osmium::unsigned_object_id_type, osmium::Location> index;
        osmium::handler::NodeLocationsForWays<decltype(index)> locations(index);
        // A node the extract lacks leaves its location invalid rather than failing the read.
        locations.ignore_errors();
        HandOn handOn(handler);
        osmium::apply(reader, locations, handOn);
        reader.close();
    }
    catch (const std::exception& error)
    {
        throw std::runtime_error("cannot read the extract " + path + ": " + error.what());
    }
}
}  // namespace MorvaTest
