#include "MapBuilder/Osm/ExtractFile.h"

#include <osmium/handler.hpp>
#include <osmium/handler/node_locations_for_ways.hpp>
#include <osmium/index/map/flex_mem.hpp>
#include <osmium/io/pbf_input.hpp>
#include <osmium/osm/box.hpp>
#include <osmium/visitor.hpp>

#include <stdexcept>

namespace MapBuilder
{
namespace
{
using LocationIndex = osmium::index::map::FlexMem<osmium::unsigned_object_id_type, osmium::Location>;
using LocationHandler = osmium::handler::NodeLocationsForWays<LocationIndex>;

class ToVisitor : public osmium::handler::Handler
{
public:
    explicit ToVisitor(ExtractVisitor& visitor) : m_visitor(visitor) {}

    void node(const osmium::Node& node) { m_visitor.node(node); }
    void way(const osmium::Way& way) { m_visitor.way(way); }
    void relation(const osmium::Relation& relation) { m_visitor.relation(relation); }

private:
    ExtractVisitor& m_visitor;
};
}  // namespace

void VisitExtract(const std::string& path, osmium::osm_entity_bits::type entities, ExtractVisitor& visitor)
{
    try
    {
        osmium::io::Reader reader(path, entities);
        LocationIndex index;
        LocationHandler locations(index);
        locations.ignore_errors();
        ToVisitor handler(visitor);
        osmium::apply(reader, locations, handler);
        reader.close();
    }
    catch (const std::exception& error)
    {
        throw std::runtime_error("cannot read " + path + ": " + error.what());
    }
}

std::optional<ExtractBounds> HeaderBounds(const std::string& path)
{
    try
    {
        osmium::io::Reader reader(path, osmium::osm_entity_bits::nothing);
        const osmium::Box box = reader.header().box();
        reader.close();
        if (!box.valid())
            return std::nullopt;
        return ExtractBounds{{ToMapUnits(box.bottom_left().x()), ToMapUnits(box.bottom_left().y())},
                             {ToMapUnits(box.top_right().x()), ToMapUnits(box.top_right().y())}};
    }
    catch (const std::exception& error)
    {
        throw std::runtime_error("cannot read " + path + ": " + error.what());
    }
}
}  // namespace MapBuilder
