/*
 * Drives libosmium over an extract and passes each entity on to a list of visitors. Relations are
 * read in a pass of their own, so that visitors know which ways they want before the ways arrive.
 * The second pass stores node locations and fills them into the ways, which needs the nodes to
 * come before the ways in the file.
 */
#include "MapBuilder/Osm/ExtractFile.h"

#include <osmium/handler.hpp>
#include <osmium/handler/node_locations_for_ways.hpp>
#include <osmium/index/map/flex_mem.hpp>
#include <osmium/io/pbf_input.hpp>
#include <osmium/osm/box.hpp>
#include <osmium/visitor.hpp>

#include <initializer_list>
#include <stdexcept>

namespace MapBuilder
{
namespace
{
using LocationIndex = osmium::index::map::FlexMem<osmium::unsigned_object_id_type, osmium::Location>;
using LocationHandler = osmium::handler::NodeLocationsForWays<LocationIndex>;

class ToVisitors : public osmium::handler::Handler
{
public:
    explicit ToVisitors(std::initializer_list<ExtractVisitor*> visitors) : m_visitors(visitors) {}

    void node(const osmium::Node& node)
    {
        for (ExtractVisitor* visitor : m_visitors)
            visitor->node(node);
    }
    void way(const osmium::Way& way)
    {
        for (ExtractVisitor* visitor : m_visitors)
            visitor->way(way);
    }
    void relation(const osmium::Relation& relation)
    {
        for (ExtractVisitor* visitor : m_visitors)
            visitor->relation(relation);
    }

private:
    // Refers to the caller's array and owns neither it nor the visitors, so this handler must not
    // outlive the call that made it.
    std::initializer_list<ExtractVisitor*> m_visitors;
};
}  // namespace

void VisitExtract(const std::string& path, std::initializer_list<ExtractVisitor*> visitors)
{
    try
    {
        ToVisitors handler(visitors);
        osmium::io::Reader relations(path, osmium::osm_entity_bits::relation);
        osmium::apply(relations, handler);
        // Closing explicitly lets a late read error surface as an exception; the reader's
        // destructor would swallow it.
        relations.close();
        for (ExtractVisitor* visitor : visitors)
            visitor->relationsRead();
        osmium::io::Reader nodesAndWays(path, osmium::osm_entity_bits::node | osmium::osm_entity_bits::way);
        LocationIndex index;
        LocationHandler locations(index);
        // Without this, a way with a node the extract lacks would throw and end the whole read.
        locations.ignore_errors();
        // Handlers run in argument order for each entity, so the locations must come first or
        // visitors would get ways without coordinates.
        osmium::apply(nodesAndWays, locations, handler);
        nodesAndWays.close();
    }
    catch (const std::exception& error)
    {
        // The visitors run inside the try block, so an exception one of them throws is reported
        // with this text too.
        throw std::runtime_error("cannot read " + path + ": " + error.what());
    }
}

std::optional<ExtractBounds> HeaderBounds(const std::string& path)
{
    try
    {
        // Asks for no entities, as only the header is needed.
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
