/*
 * Builds one POI file of two tiles and writes it twice, the second time with another feature bit
 * and word count but the same POIs and trees.
 */
#include "Fuzz/Seeds/SeedFolder.h"

#include "MapWriter/Poi/PoiFile.h"
#include "Support/WriterFixtures/PoiMaps.h"

namespace MorvaFuzz
{
void WritePoiSeeds(const CSeedFolder& seeds)
{
    constexpr uint16_t kMuseum = 3;
    constexpr uint16_t kBank = 14;
    MapWriter::PoiEntry louvre = MorvaTest::PoiRecord(kMuseum, 500, 700, "Louvre");
    louvre.brandName = "RMN";
    // The cast picks the number form of the detail value; the entry beside it holds text, so both
    // forms are in the seed.
    louvre.detail = {{20, int32_t(7)}, {13, "+33 1 40 20 50 50"}};
    MapWriter::PoiFile file;
    file.tiles = {MorvaTest::PoiTileOf({MorvaTest::PoiBlock(kMuseum, {louvre, MorvaTest::PoiRecord(kMuseum, 1, 2)}),
                                        MorvaTest::PoiBlock(kBank, {MorvaTest::PoiRecord(kBank, 3, 4, "BNP")})}),
                  MorvaTest::PoiTileOf({MorvaTest::PoiBlock(kBank, {MorvaTest::PoiRecord(kBank, 600000, 5, "LCL")})})};
    // The split value parts the tiles by their records' first coordinate: 500, 1 and 3 lie below
    // 500000 and belong to leaf 0, while 600000 lies above it and belongs to leaf 1.
    file.localTree =
        MapWriter::KdNode::Split(false, 500000, false, MapWriter::KdNode::Leaf(0), MapWriter::KdNode::Leaf(1));
    file.globalTree = MapWriter::KdNode::Leaf(1);
    seeds.Add("PoiFileFuzzer", "two-tiles", MapWriter::EncodePoiFile(file).content);
    file.chunk.features = 0x02;
    file.localWordCount = 4;
    seeds.Add("PoiFileFuzzer", "even-tree", MapWriter::EncodePoiFile(file).content);
}
}  // namespace MorvaFuzz
