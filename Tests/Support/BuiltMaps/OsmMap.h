#pragma once

#include <osmium/memory/buffer.hpp>

#include <filesystem>
#include <string>

namespace MorvaTest::BuiltMaps
{
// A small OpenStreetMap extract that a test writes node by node and way by way with libosmium's builder, written as
// a PBF file and built by the map builder as the extracts of Data/osm are, as the map of the code (three letters),
// published into the maps storage folder. Throws what the builder throws for what it cannot build.
//
//   using namespace osmium::builder::attr;
//   osmium::memory::Buffer osm(4096, osmium::memory::Buffer::auto_grow::yes);
//   osmium::builder::add_node(osm, _id(1), _location(10.0, 50.0));
//   osmium::builder::add_node(osm, _id(2), _location(10.003, 50.0));
//   osmium::builder::add_way(osm, _id(10), _nodes({1, 2}), _tag("highway", "primary"));
//   MorvaTest::BuiltMaps::PublishOsmMap(std::move(osm), "deu", maps);
void PublishOsmMap(osmium::memory::Buffer osm, const std::string& code, const std::filesystem::path& maps);
}  // namespace MorvaTest::BuiltMaps
