#include "Fuzz/Support/StreetAddressInput.h"

#include "MapWriter/Container/MapFileWriter.h"
#include "MapWriter/Names/NameFile.h"
#include "MapWriter/Objects/AddressPoints.h"
#include "MapWriter/Roads/Level0Roads.h"
#include "MapWriter/Search/SearchPackFile.h"
#include "MapWriter/Search/StreetRecords.h"
#include "Support/Search/SearchSamples.h"
#include "Support/WriterFixtures/RoadMaps.h"

#include <vector>

namespace MorvaFuzz
{
namespace
{
constexpr int32_t kFirstX = 742000;
constexpr int32_t kY = 4373000;

// Stored as the map files are: in a block-compressed container.
MapWriter::Bytes Stored(MapWriter::Bytes content)
{
    return MapWriter::MapFileWriter(MapWriter::EMapFileTag::Map1, 4096).SetContent(std::move(content)).Build();
}

CStreetAddressMap Make()
{
    CStreetAddressMap made;
    MapWriter::NameFile names;
    const std::vector<std::string> numbers = {"12", "14", "16", "18", "20"};
    for (const std::string& number : numbers)
        names.records.push_back({7, number});
    const MapWriter::WrittenNameFile writtenNames = MapWriter::EncodeNameFile(names);

    MapWriter::AddressPointFile points;
    points.blocks.resize(2);
    for (size_t i = 0; i < numbers.size(); ++i)
        points.blocks[i < 2 ? 0 : 1].points.push_back(
            {{kFirstX + static_cast<int32_t>(i) * 10, kY}, writtenNames.recordOffsets[i]});
    const MapWriter::WrittenAddressPointFile writtenPoints = MapWriter::EncodeAddressPointFile(points);
    const MapWriter::WrittenStreetRecords streets = MapWriter::EncodeStreetRecords(
        {{0, {0}, writtenPoints.blockPositions[0]}, {0, {0}, writtenPoints.blockPositions[1]}});
    made.streets = streets.content;
    made.points = writtenPoints.content;

    MapWriter::Bytes streetOffsets;
    MapWriter::SearchRecord street;
    street.rectangles = MapWriter::AppendStreetOffsets(streetOffsets, streets.recordPositions);
    MapWriter::SearchIndexBuilder index = MorvaTest::SampleMonacoIndex();
    made.streetEntry = index.Add(3, {street, {{0, "Avenue Albert II", {U"AVENUE", U"ALBERT", U"II"}}}});
    MapWriter::SearchPackFile pack = index.LayOut().pack;
    pack.sections[MapWriter::kSearchStreetOffsetsSection] = streetOffsets;

    MorvaTest::RoadMaps::RoadMap map;
    map.code = "mco";
    map.united = false;
    map.names = writtenNames.content;
    map.graph = MapWriter::EncodeGraphNode({kFirstX, kY}, 0);
    MapWriter::Level0Block block;
    block.unitedRectangles = false;
    block.positions = MorvaTest::RoadMaps::AttributePositions();
    map.level0[1] = block;
    made.folder = MorvaTest::RoadMaps::Folder(map, /*compressed=*/true);
    made.folder.files.files[MapWriter::EMapFileKind::Fts] = Stored(MapWriter::EncodeSearchPack(pack));
    made.folder.files.files[MapWriter::EMapFileKind::NHName] = Stored(made.streets);
    made.folder.files.files[MapWriter::EMapFileKind::Anh] = Stored(made.points);
    return made;
}
}  // namespace

const CStreetAddressMap& StreetAddressMap()
{
    static const CStreetAddressMap map = Make();
    return map;
}

MapWriter::MapFolder WithInput(const uint8_t* data, size_t size)
{
    MapWriter::MapFolder folder = StreetAddressMap().folder;
    if (size == 0)
        return folder;
    const auto kind = (data[0] & 1) == 0 ? MapWriter::EMapFileKind::NHName : MapWriter::EMapFileKind::Anh;
    folder.files.files[kind] = Stored(MapWriter::Bytes(data + 1, data + size));
    return folder;
}
}  // namespace MorvaFuzz
