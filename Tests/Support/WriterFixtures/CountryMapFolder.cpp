/*
 * Builds a country map that holds a single level-2 file, from the header through the level content
 * to the container. Each step is a function of its own, so a test can change the header or take
 * the content without its container.
 */
#include "Support/WriterFixtures/CountryMapFolder.h"

#include "MapWriter/Container/MapFileWriter.h"

namespace MorvaTest
{
MapWriter::MapFolder CountryMapFolder(const std::string& code, int year, int month)
{
    MapWriter::MapFolder folder;
    folder.code = code;
    folder.year = year;
    folder.month = month;
    folder.files.files[MapWriter::EMapFileKind::Level2] = CountryLevel2File(CountryMapHeader(code));
    return folder;
}

MapWriter::MapHeader CountryMapHeader(const std::string& country)
{
    MapWriter::MapHeader header;
    header.text.country = country;
    header.x = 700000;
    header.y = 4700000;
    header.width = 100000;
    header.height = 50000;
    return header;
}

MapWriter::WrittenRectangleFile CountryLevel2Content(MapWriter::MapHeader header)
{
    MapWriter::LevelFile level;
    // Encoded a first time only to learn its size, which is where the level header begins. The
    // second encoding carries that offset.
    level.lead = MapWriter::EncodeMapHeader(header);
    // The header's size does not depend on the offset it carries.
    header.levelHeaderOffset = static_cast<uint32_t>(level.lead.size());
    level.lead = MapWriter::EncodeMapHeader(header);
    // The level file gets the same offset as the header, so the two agree.
    level.levelHeaderOffset = header.levelHeaderOffset;
    MapWriter::MapRectangle rectangle;
    rectangle.elements = {{3, MapWriter::Bytes(10, 'a'), {}, {}}, {50, MapWriter::Bytes(4, 'b'), {}, {}}};
    level.rectangles = {rectangle};
    return MapWriter::EncodeLevelFile(level);
}

MapWriter::Bytes CountryLevel2File(const MapWriter::MapHeader& header)
{
    return MapWriter::MapFileWriter(MapWriter::EMapFileTag::Map1, 4096)
        .SetContent(CountryLevel2Content(header).content)
        .Build();
}
}  // namespace MorvaTest
