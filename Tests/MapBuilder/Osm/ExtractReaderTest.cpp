/*
 * Checks the extract reader on a real file and on damaged copies of it. The real one must give
 * ways sorted by id, with points matching their nodes, restrictions and the countries that decide
 * the driving side. The damaged ones must end in a std::runtime_error that names the file.
 */
#include "MapBuilder/Osm/ExtractReader.h"
#include "MapBuilder/Osm/DrivingSideTags.h"

#include "Support/Environment/TempFolder.h"
#include "Support/Samples/OsmBlobs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace
{
// Binary mode keeps the bytes as they are on platforms that translate line ends. A file that can't
// be opened gives an empty string, not an error.
std::string ReadWhole(const std::string& path)
{
    std::ifstream input(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>());
}

TEST(ExtractReaderTest, TheMonacoExtractGivesItsRoadWaysByIdWithAPointPerNode)
{
    const MapBuilder::Extract extract = MapBuilder::ReadExtract(MorvaTest::OsmExtractPath());
    ASSERT_FALSE(extract.ways.empty());
    EXPECT_TRUE(std::is_sorted(extract.ways.begin(), extract.ways.end(),
                               [](const auto& a, const auto& b) { return a.id < b.id; }));
    for (const MapBuilder::Way& way : extract.ways)
        ASSERT_EQ(way.points.size(), way.nodes.size()) << way.id;
    EXPECT_FALSE(extract.restrictions.empty());
    EXPECT_EQ(extract.skipped.waysOutside, 0u);
    EXPECT_EQ(extract.skipped.clippedWays, 0u);
    // The boundaries of Monaco and its neighbours, every one of them driving on the right.
    const std::vector<MapBuilder::CountrySide>& countries = extract.drivingSides.countries;
    EXPECT_TRUE(std::any_of(countries.begin(), countries.end(),
                            [](const MapBuilder::CountrySide& country) { return country.alpha2 == "MC"; }));
    EXPECT_TRUE(std::none_of(countries.begin(), countries.end(),
                             [](const MapBuilder::CountrySide& country) { return country.leftHand; }));
    EXPECT_FALSE(MapBuilder::MapDrivingSide(extract.drivingSides, "mco").leftHand);
}

TEST(ExtractReaderTest, ABrokenExtractIsAnErrorThatNamesTheFileNeverACrash)
{
    const std::string whole = ReadWhole(MorvaTest::OsmExtractPath());
    std::string flipped = whole;
    // Inverts one byte in every 997 from offset 4000 on, so the start of the file stays intact and
    // the damage lies further in.
    for (size_t at = 4000; at < flipped.size(); at += 997)
        flipped[at] = static_cast<char>(~flipped[at]);
    // A PBF file starts with a four-byte length followed by the blob header, so 6 bytes end inside
    // that header.
    const struct
    {
        const char* what;
        std::string content;
    } cases[] = {
        {"cut in a blob", whole.substr(0, whole.size() / 2)},
        {"cut in a blob header", whole.substr(0, 6)},
        {"bytes flipped", flipped},
        {"no extract at all", "not an extract"},
    };
    const MorvaTest::TempFolder folder;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        folder.WriteFile("broken.osm.pbf", c.content);
        try
        {
            MapBuilder::ReadExtract(folder.Path("broken.osm.pbf"));
            // Reached when the read returns without throwing, which is the failure here. It
            // doesn't stop the loop, so the remaining cases still run.
            ADD_FAILURE() << "read";
        }
        catch (const std::runtime_error& error)
        {
            // Compares just the start, as the text after the path depends on the kind of damage.
            EXPECT_TRUE(std::string(error.what()).starts_with("cannot read " + folder.Path("broken.osm.pbf") + ": "))
                << error.what();
        }
    }
}
}  // namespace
