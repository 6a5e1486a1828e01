#pragma once

#include "MapBuilder/Extract/Coastline.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

namespace osmium
{
class Node;
class Way;
class Relation;
}  // namespace osmium

// The two passes over an OpenStreetMap extract (.osm.pbf) with libosmium that its readers share, each taking what it
// needs. Only this file's source reaches libosmium's reader and its threads.
namespace MapBuilder
{
// Sees the relations in file order, then, once every reader has seen them, the nodes and the ways in file order. A
// way's nodes carry their locations; a node the extract lacks has none.
class ExtractVisitor
{
public:
    virtual void relation(const osmium::Relation& /*relation*/) {}
    // Between the two passes.
    virtual void relationsRead() {}
    virtual void node(const osmium::Node& /*node*/) {}
    virtual void way(const osmium::Way& /*way*/) {}

protected:
    ~ExtractVisitor() = default;
};

// A reader of the passes, with what it read once they are over.
template <typename Read>
class PassReader : public ExtractVisitor
{
public:
    virtual ~PassReader() = default;
    virtual Read Take() = 0;
};

// Each pass decodes the file once for all the visitors, each entity handed to them in the order given. Throws
// std::runtime_error "cannot read <path>: <libosmium's reason>" for an extract that cannot be read to its end.
void VisitExtract(const std::string& path, std::initializer_list<ExtractVisitor*> visitors);
// What one reader reads of the extract in passes of its own; throws as VisitExtract.
template <typename Read>
Read ReadAlone(const std::string& path, PassReader<Read>& reader)
{
    VisitExtract(path, {&reader});
    return reader.Take();
}
// The box the extract's header gives, if any; throws as VisitExtract.
std::optional<ExtractBounds> HeaderBounds(const std::string& path);

// 1e-7 degree, libosmium's unit, to the map's 1e-5 degree, to the nearest.
inline int32_t ToMapUnits(int64_t coordinate)
{
    return static_cast<int32_t>((coordinate + (coordinate < 0 ? -50 : 50)) / 100);
}
}  // namespace MapBuilder
