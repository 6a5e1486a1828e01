// Seeds of the map reader's own formats: map header records in their forms (also for loading a map folder through
// the map manager), road-level files with their level header and rectangle headers, and the rectangle indexes and
// area grid of the rectangle test maps.
#include "Fuzz/Seeds/SeedFolder.h"
#include "Fuzz/Support/RectangleIndexInput.h"
#include "Support/WriterFixtures/RectangleMaps.h"
#include "Support/WriterFixtures/TerrainMaps.h"

#include "MapWriter/Header/MapHeader.h"
#include "MapWriter/Rectangles/RectangleFiles.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace MorvaFuzz
{
namespace
{
// The header bytes of a map, for the header reader and for a load through the map manager.
void AddMapHeader(const CSeedFolder& seeds, std::string_view name, const MapWriter::MapHeader& header)
{
    for (const char* target : {"MapHeaderFuzzer", "MapLoadFuzzer"})
        seeds.Add(target, name, MapWriter::EncodeMapHeader(header));
}

void WriteMapHeaders(const CSeedFolder& seeds)
{
    MapWriter::MapHeader header;
    header.rawText = "deu;L;K;N;x;os;y;1806;1,2;taxi,logistic;dsc;z;180615;s;a;b";
    AddMapHeader(seeds, "plain", header);
    header.unitedRectangles = true;
    header.maskFormat = MapWriter::EAttributeMaskFormat::Old;
    AddMapHeader(seeds, "united-old-mask", header);
    header.form = MapWriter::EMapHeaderForm::Online;
    AddMapHeader(seeds, "online", header);
    header.form = MapWriter::EMapHeaderForm::Plain;
    header.truncateTo = 400;
    AddMapHeader(seeds, "cut", header);
    header.truncateTo.reset();
    header.rawText = "fra;R;K";
    AddMapHeader(seeds, "other-country", header);
}

void WriteLevelFiles(const CSeedFolder& seeds)
{
    MapWriter::LevelFile level;
    level.levelHeaderOffset = 0;
    MapWriter::MapRectangle rectangle;
    rectangle.elements = {{3, MapWriter::Bytes(10, 'a'), {}, {}}, {50, MapWriter::Bytes(4, 'b'), {}, {}}};
    level.rectangles = {rectangle, rectangle};
    seeds.Add("MapStructureHeaderFuzzer", "level", MapWriter::EncodeLevelFile(level).content);
    level.rectangles[1].count = 200;
    seeds.Add("MapStructureHeaderFuzzer", "count-over-table", MapWriter::EncodeLevelFile(level).content);
}

void WriteRectangleIndexes(const CSeedFolder& seeds)
{
    namespace Input = RectangleIndexInput;
    using MapWriter::EMapFileKind;
    const Input::Box inside{250000, 4300000, 260000, 4200000};
    const Input::Box everything{0, 5000000, 1000000, 4000000};
    for (const bool united : {false, true})
    {
        const MorvaTest::RectangleMaps::Map germany = MorvaTest::RectangleMaps::Germany(united);
        for (const auto& [kind, name] :
             {std::pair{EMapFileKind::Level2, "level0"}, std::pair{EMapFileKind::Level1, "level1"},
              std::pair{EMapFileKind::Level0, "level2"}})
        {
            const MapWriter::LevelFile& level = germany.levels.at(kind);
            std::vector<uint32_t> positions;
            for (size_t i = 0; i < level.rectangles.size(); ++i)
                positions.push_back(static_cast<uint32_t>(16 * i));
            const MorvaTest::Bytes index = MapWriter::EncodeLevelIndex(*level.index, Input::kIndexAt, positions).bytes;
            const std::string prefix = std::string(name) + (united ? "-united" : "");
            seeds.Add("RectangleIndexFuzzer", prefix + "-inside", Input::Encode(inside, united, index));
            seeds.Add("RectangleIndexFuzzer", prefix + "-everything", Input::Encode(everything, united, index));
        }
    }
    const MorvaTest::Bytes area =
        MorvaTest::RectangleMaps::EncodeArea(MorvaTest::RectangleMaps::Germany(), EMapFileKind::Area2).content;
    seeds.Add("RectangleIndexFuzzer", "area-edge", Input::Encode({500000, 4500000, 500000, 4500000}, false, area));
    seeds.Add("RectangleIndexFuzzer", "area-top-row", Input::Encode({600000, 4900000, 610000, 4800000}, false, area));
}
// Height maps of a plane, aimed at a cell inside, one beside the map (made from its neighbour) and a level the map
// does not have.
void WriteHeightmapCells(const CSeedFolder& seeds)
{
    for (const int samples : {16, 64})
    {
        const MorvaTest::PlaneTerrain plane{"deu", samples, 10 * 15360, 275 * 15360, 3, 2};
        const MorvaTest::Bytes content = MapWriter::EncodeHeightMap(MorvaTest::PlaneHeightMap(plane));
        for (const auto& [name, aim] : {std::pair{"inside", MorvaTest::Bytes{0, 1, 1}},
                                        std::pair{"beside", MorvaTest::Bytes{0, 3, 0}},
                                        std::pair{"level-1", MorvaTest::Bytes{1, 0, 0}}})
        {
            MorvaTest::Bytes input = aim;
            input.insert(input.end(), content.begin(), content.end());
            seeds.Add("HeightmapCellFuzzer", std::string(name) + "-" + std::to_string(samples), input);
        }
    }
    // A finding kept: 1.7e9 empty shared blocks, which once made the map load allocate 40.7 GB.
    MapWriter::HeightMap emptyBlocks = MorvaTest::PlaneHeightMap({"deu", 16, 10 * 15360, 275 * 15360, 3, 2});
    emptyBlocks.sharedBlockCount = 1'700'000'000;
    emptyBlocks.sharedBlockSize = 0;
    MorvaTest::Bytes input{0, 1, 1};
    const MorvaTest::Bytes content = MapWriter::EncodeHeightMap(emptyBlocks);
    input.insert(input.end(), content.begin(), content.end());
    seeds.Add("HeightmapCellFuzzer", "empty-shared-blocks", input);
}
}  // namespace

void WriteMapReaderSeeds(const CSeedFolder& seeds)
{
    WriteMapHeaders(seeds);
    WriteLevelFiles(seeds);
    WriteRectangleIndexes(seeds);
    WriteHeightmapCells(seeds);
}
}  // namespace MorvaFuzz
