// Seeds of the map reader's own formats: map header records in their forms, and road-level files with their
// level header and rectangle headers.
#include "Fuzz/Seeds/SeedFolder.h"

#include "MapWriter/Header/MapHeader.h"
#include "MapWriter/Rectangles/RectangleFiles.h"

namespace MorvaFuzz
{
namespace
{
void WriteMapHeaders(const CSeedFolder& seeds)
{
    MapWriter::MapHeader header;
    header.rawText = "deu;L;K;N;x;os;y;1806;1,2;taxi,logistic;dsc;z;180615;s;a;b";
    seeds.Add("MapHeaderFuzzer", "plain", MapWriter::EncodeMapHeader(header));
    header.unitedRectangles = true;
    header.maskFormat = MapWriter::EAttributeMaskFormat::Old;
    seeds.Add("MapHeaderFuzzer", "united-old-mask", MapWriter::EncodeMapHeader(header));
    header.form = MapWriter::EMapHeaderForm::Online;
    seeds.Add("MapHeaderFuzzer", "online", MapWriter::EncodeMapHeader(header));
    header.form = MapWriter::EMapHeaderForm::Plain;
    header.truncateTo = 400;
    seeds.Add("MapHeaderFuzzer", "cut", MapWriter::EncodeMapHeader(header));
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
}  // namespace

void WriteMapReaderSeeds(const CSeedFolder& seeds)
{
    WriteMapHeaders(seeds);
    WriteLevelFiles(seeds);
}
}  // namespace MorvaFuzz
