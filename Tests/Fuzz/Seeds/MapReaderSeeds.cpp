// Seeds of the map reader's own formats: map header records in their forms (also for loading a map folder through
// the map manager), and road-level files with their level header and rectangle headers.
#include "Fuzz/Seeds/SeedFolder.h"

#include "MapWriter/Header/MapHeader.h"
#include "MapWriter/Rectangles/RectangleFiles.h"

#include <string_view>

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
}  // namespace

void WriteMapReaderSeeds(const CSeedFolder& seeds)
{
    WriteMapHeaders(seeds);
    WriteLevelFiles(seeds);
}
}  // namespace MorvaFuzz
