#pragma once

#include <osmium/osm/entity_bits.hpp>

#include <string>

namespace osmium
{
class Node;
class Way;
class Relation;
}  // namespace osmium

namespace MorvaTest
{
// An OpenStreetMap extract read with libosmium for a test's reference: the reader, the index of node locations and
// the handler that fills it set up once, so that a reference keeps only what it reads of the objects. Apart from the
// map builder's reader (MapBuilder::VisitExtract) on purpose: a reference reads the extract without the code it checks.
//
//   struct Rings : MorvaTest::OsmExtractHandler
//   {
//       void way(const osmium::Way& way) override { ... way.nodes()[0].location() ... }
//   } rings;
//   MorvaTest::ReadOsmExtract(path, osmium::osm_entity_bits::node | osmium::osm_entity_bits::way, rings);
//
// The handler's functions keep libosmium's names; each is called for every object of its kind in the file's order
// (nodes, ways, relations). A way's node references carry their locations, invalid for a node the extract lacks (a
// cut extract's ways run on beyond the cut).
class OsmExtractHandler
{
public:
    virtual ~OsmExtractHandler() = default;

    virtual void node(const osmium::Node&) {}
    virtual void way(const osmium::Way&) {}
    virtual void relation(const osmium::Relation&) {}
};

// Reads the objects of the kinds asked for into the handler. Throws std::runtime_error naming the extract for a file
// that cannot be read, and for any error the handler throws.
void ReadOsmExtract(const std::string& path, osmium::osm_entity_bits::type kinds, OsmExtractHandler& handler);
}  // namespace MorvaTest
