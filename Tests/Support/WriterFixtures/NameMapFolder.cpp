#include "Support/WriterFixtures/NameMapFolder.h"

#include "MapWriter/Container/MapFileWriter.h"
#include "Support/WriterFixtures/CountryMapFolder.h"

namespace MorvaTest
{
MapWriter::MapFolder NameMapFolder(const std::string& code, const MapWriter::NameFile& names,
                                   MapWriter::WrittenNameFile& written, bool unitedRectangles)
{
    MapWriter::MapFolder folder = CountryMapFolder(code);
    MapWriter::MapHeader header = CountryMapHeader(code);
    header.unitedRectangles = unitedRectangles;
    folder.files.files[MapWriter::EMapFileKind::Level2] = CountryLevel2File(header);
    written = MapWriter::EncodeNameFile(names);
    folder.files.files[MapWriter::EMapFileKind::Name] = BlockCompressedMapFile(written.content);
    return folder;
}

MapWriter::Bytes BlockCompressedMapFile(const MapWriter::Bytes& content)
{
    return MapWriter::MapFileWriter(MapWriter::EMapFileTag::Map1, 4096).SetContent(content).Build();
}
}  // namespace MorvaTest
