#pragma once

#include "MapBuilder/Extract/Coastline.h"

#include <osmium/osm/entity_bits.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace osmium
{
class Node;
class Way;
class Relation;
}  // namespace osmium

// One pass over an OpenStreetMap extract (.osm.pbf) with libosmium, for the readers that take what they need of it.
// Only this file's source reaches libosmium's reader and its threads.
namespace MapBuilder
{
// Sees the entities in file order. A way's nodes carry their locations; a node the extract lacks has none.
class ExtractVisitor
{
public:
    virtual void node(const osmium::Node& /*node*/) {}
    virtual void way(const osmium::Way& /*way*/) {}
    virtual void relation(const osmium::Relation& /*relation*/) {}

protected:
    ~ExtractVisitor() = default;
};

// Throws std::runtime_error "cannot read <path>: <libosmium's reason>" for an extract that cannot be read to its end.
void VisitExtract(const std::string& path, osmium::osm_entity_bits::type entities, ExtractVisitor& visitor);
// The box the extract's header gives, if any; throws as VisitExtract.
std::optional<ExtractBounds> HeaderBounds(const std::string& path);

// 1e-7 degree, libosmium's unit, to the map's 1e-5 degree, to the nearest.
inline int32_t ToMapUnits(int64_t coordinate)
{
    return static_cast<int32_t>((coordinate + (coordinate < 0 ? -50 : 50)) / 100);
}
}  // namespace MapBuilder
