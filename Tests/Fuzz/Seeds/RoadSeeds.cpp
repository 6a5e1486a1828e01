// Seeds of the road block parsers: level-0 blocks of both layouts with every record layout, level 1 to 3 and
// railway blocks, and the side-data and address records of a road.
#include "Fuzz/Seeds/SeedFolder.h"

#include "MapWriter/Roads/AddressRecords.h"
#include "MapWriter/Roads/Level0Roads.h"
#include "MapWriter/Roads/LogisticRecord.h"
#include "MapWriter/Roads/SideData.h"
#include "MapWriter/Roads/SimplifiedRoads.h"
#include "Support/WriterFixtures/RoadRecordSamples.h"

namespace MorvaFuzz
{
namespace
{
// Gives every road the same points, address offset and speed profiles, so the roads made here
// differ only in their attributes.
MapWriter::Level0Road Level0(std::map<int, uint32_t> attributes)
{
    MapWriter::Level0Road road;
    road.attributes = std::move(attributes);
    road.first = {1000, 1000};
    road.points = {{1010, 990}, {1100, 1000}};
    road.addressOffset = 4;
    road.speedProfiles = {1, 2};
    return road;
}

void WriteLevel0Seeds(const CSeedFolder& seeds)
{
    MapWriter::Level0Block block;
    block.positions = MorvaTest::PositionsOf(MapReader::CAttributeMask::defNewRoadAttributeMask);
    // The four attribute sets run from none to three at once, so records of different content
    // follow one another in one block and a misjudged record length shows up in the next road.
    block.roads = {Level0({}), Level0({{20, 1}, {26, 1}}), Level0({{27, 1}, {28, 1}, {14, 1}}), Level0({{13, 1}})};
    seeds.Add("RoadBlockFuzzer", "level0-united", MapWriter::EncodeLevel0Block(block));

    // The bytes stand for the graph file too: nodes at the block's first bytes.
    block.unitedRectangles = false;
    MapWriter::Level0Road toNode = Level0({{24, 1}});
    // Offset 8 points into the first bytes of this same block, which the target also reads as the
    // graph's nodes.
    toNode.toPointOffset = 8;
    block.roads = {Level0({}), toNode};
    seeds.Add("RoadBlockFuzzer", "level0-graph", MapWriter::EncodeLevel0Block(block));
}

void WriteSimplifiedSeeds(const CSeedFolder& seeds)
{
    MapWriter::Level123Road narrow;
    narrow.points = {{5, 5}, {6, 4}, {7, 7}};
    MapWriter::Level123Road wide = narrow;
    wide.narrowDeltas = false;
    // The step from (7, 7) to this point is -2007 and 2993, far beyond a signed byte, hence the
    // cleared narrowDeltas. The steps of the narrow road are at most 3.
    wide.points.push_back({-2000, 3000});
    MapWriter::Level123Block level123;
    level123.roads = {narrow, wide};
    seeds.Add("RoadBlockFuzzer", "level123-united", MapWriter::EncodeLevel123Block(level123));
    // The roads stay as they are, so the two level 1 to 3 seeds differ only in the form of their
    // rectangles.
    level123.unitedRectangles = false;
    seeds.Add("RoadBlockFuzzer", "level123", MapWriter::EncodeLevel123Block(level123));

    MapWriter::Railway railway;
    railway.points = {{1, 1}, {300, -200}};
    MapWriter::RailwayBlock railways;
    railways.railways = {railway, railway};
    seeds.Add("RoadBlockFuzzer", "railways", MapWriter::EncodeRailwayBlock(railways));
}

void WriteSideDataSeeds(const CSeedFolder& seeds)
{
    // The first numbers of the pairs rise but leave gaps, such as 3 to 7, so a reader can't take
    // them for positions in the list.
    seeds.Add("RoadSideDataFuzzer", "side-data",
              MapWriter::EncodeSideDataRecord({{0, 100}, {1, 5}, {3, 50}, {7, 1}, {8, 2}, {11, 1000}}));
    MapWriter::AddressRange numbers;
    numbers.first = 1;
    numbers.last = 9;
    MapWriter::AddressRange texts;
    texts.firstText = "1a";
    texts.lastText = "17b";
    // A range of numbers and a range of texts stand in the first list; the second list is empty.
    seeds.Add("RoadSideDataFuzzer", "addresses", MapWriter::EncodeAddressRecord({{numbers, texts}, {}}));
    MapWriter::LogisticRecord logistics;
    logistics.flags = 0x31;
    // The value 0x85049 needs 20 bits, so a reader that keeps 16 would lose its top. Only the
    // second entry fills the last field.
    logistics.entries = {{14, 0x400, 2, 250, {}}, {21, 1, 0, 7, 9}, {16, 0x400, 0, 0x85049, {}}};
    seeds.Add("LogisticRecordFuzzer", "record", MapWriter::EncodeLogisticRecord(logistics));
}
}  // namespace

// The three helpers share no data, so their order is free. Names must differ within a target,
// because its seeds share one folder.
void WriteRoadSeeds(const CSeedFolder& seeds)
{
    WriteLevel0Seeds(seeds);
    WriteSimplifiedSeeds(seeds);
    WriteSideDataSeeds(seeds);
}
}  // namespace MorvaFuzz
