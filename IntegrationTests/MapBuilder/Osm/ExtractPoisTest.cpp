/*
 * Writes a handful of OSM objects to a PBF file with libosmium, reads that file back with
 * MapBuilder::ReadExtract and compares the POIs and the skip counters it returns. The objects go
 * into one buffer, which WriteExtract takes over and closes as a file before the reading starts.
 * The tagged objects cover a usable node, a usable closed way, a tag value that makes no POI and a
 * way with a missing node, so the expected results depend on these exact ids and coordinates.
 */
#include "MapBuilder/Osm/ExtractReader.h"

#include "MapReader/Source/PoiTypes.h"
#include "Support/Environment/TempFolder.h"

#include <osmium/builder/attr.hpp>
#include <osmium/io/pbf_output.hpp>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using namespace osmium::builder::attr;  // NOLINT: the builder's attributes read as a list
using MapReader::EPoiType;

constexpr uint16_t Category(EPoiType type)
{
    return static_cast<uint16_t>(type);
}

// An extract of the objects, written with libosmium's own PBF writer.
void WriteExtract(const std::string& path, osmium::memory::Buffer buffer)
{
    osmium::io::Writer writer(path, osmium::io::Header{}, osmium::io::overwrite::allow);
    writer(std::move(buffer));
    // Closing here lets a write error surface as an exception; the writer's destructor would
    // swallow it, and the test would go on to read an incomplete file.
    writer.close();
}

TEST(ExtractPoisTest, NodesAndClosedWaysOfPoiTagsArePoisByIdUnknownValuesAndBrokenWaysAreCounted)
{
    osmium::memory::Buffer buffer(4096, osmium::memory::Buffer::auto_grow::yes);
    // The corners of a square way, 0.001 degree apart.
    osmium::builder::add_node(buffer, _id(1), _location(7.420, 43.730));
    osmium::builder::add_node(buffer, _id(2), _location(7.422, 43.730));
    osmium::builder::add_node(buffer, _id(3), _location(7.422, 43.732));
    osmium::builder::add_node(buffer, _id(4), _location(7.420, 43.732));
    // Node 7 goes in before node 5, yet the pharmacy is expected first: the POIs must come out by
    // id, not in file order.
    osmium::builder::add_node(buffer, _id(7), _location(7.41, 43.74), _tag("amenity", "cafe"));
    osmium::builder::add_node(buffer, _id(5), _location(7.4, 43.7), _tag("amenity", "pharmacy"),
                              _tag("name", "Pharmacie"), _tag("name:en", "Pharmacy"), _tag("phone", "+377 1"));
    osmium::builder::add_node(buffer, _id(6), _location(7.4, 43.7), _tag("amenity", "bench"));
    osmium::builder::add_way(buffer, _id(20), _nodes({1, 2, 3, 4, 1}), _tag("tourism", "museum"));
    // Node 99 is not in the extract.
    osmium::builder::add_way(buffer, _id(21), _nodes({1, 2, 99, 1}), _tag("shop", "bakery"));
    const MorvaTest::TempFolder folder;
    WriteExtract(folder.Path("pois.osm.pbf"), std::move(buffer));

    const MapBuilder::Extract extract = MapBuilder::ReadExtract(folder.Path("pois.osm.pbf"));
    // Five objects carry POI tags; the bench and the bakery drop out. An assertion, since the
    // indexes below need all three.
    ASSERT_EQ(extract.pois.size(), 3u);
    const MapBuilder::Poi& pharmacy = extract.pois[0];
    EXPECT_EQ(std::make_pair(pharmacy.id, pharmacy.fromWay), std::make_pair(int64_t{5}, false));
    EXPECT_EQ(pharmacy.category, Category(EPoiType::Pharmacy));
    // Positions are longitude, then latitude, in units of 1e-5 degree: 7.4 becomes 740000.
    EXPECT_EQ(pharmacy.position, (MapBuilder::GeoPoint{740000, 4370000}));
    // The plain name tag is expected under "und", and the name:en tag under the three-letter code
    // "eng".
    EXPECT_EQ(pharmacy.names, (std::vector<MapBuilder::Name>{{"und", "Pharmacie"}, {"eng", "Pharmacy"}}));
    EXPECT_EQ(pharmacy.details.size(), 1u);
    EXPECT_EQ(std::make_pair(extract.pois[1].id, extract.pois[1].category),
              std::make_pair(int64_t{7}, Category(EPoiType::Cafe_Pub)));
    const MapBuilder::Poi& museum = extract.pois[2];
    EXPECT_EQ(std::make_pair(museum.id, museum.fromWay), std::make_pair(int64_t{20}, true));
    // The middle of the square: 7.421 and 43.731. A mean over the way's five node references would
    // count node 1 twice and give 742080, 4373080 instead.
    EXPECT_EQ(museum.position, (MapBuilder::GeoPoint{742100, 4373100}));
    EXPECT_EQ(extract.skipped.tags.at("amenity=bench"), 1u);
    // Only the way with the missing node counts here; the bench has its own counter by tag.
    EXPECT_EQ(extract.skipped.pois, 1u);
}
}  // namespace
