/*
 * Builds the search part of a test map in memory, in two steps that tests join. First a list of
 * house numbers becomes a names file and address points that refer to it by record offset. Then
 * those names, together with street records made elsewhere, are put into a map folder around a
 * sample search index. Both steps use the same junction coordinates, so the first house number
 * lies on the map's only graph node.
 */
#include "Support/Search/StreetMaps.h"

#include "MapWriter/Container/MapFileWriter.h"
#include "MapWriter/Roads/Level0Roads.h"
#include "MapWriter/Search/SearchPackFile.h"
#include "Support/Search/SearchSamples.h"
#include "Support/WriterFixtures/RoadMaps.h"

namespace MorvaTest
{
namespace
{
constexpr int32_t kJunctionX = 742000;
constexpr int32_t kJunctionY = 4373000;
}  // namespace

StreetNumbers NumbersAlongAStreet(const std::vector<std::string>& numbers, size_t firstBlock,
                                  std::optional<size_t> unreadable)
{
    StreetNumbers made;
    MapWriter::NameFile names;
    for (const std::string& number : numbers)
        names.records.push_back({7, number});
    made.names = MapWriter::EncodeNameFile(names);
    // Both blocks exist whatever firstBlock is: with 0 the first one stays empty, with
    // numbers.size() or more the second one does.
    made.points.blocks.resize(2);
    for (size_t i = 0; i < numbers.size(); ++i)
    {
        // The unreadable point gets an offset 10 bytes past the end of the names content, so no
        // record can start there.
        const uint32_t name =
            unreadable == i ? static_cast<uint32_t>(made.names.content.size() + 10) : made.names.recordOffsets[i];
        // With three numbers and firstBlock 2, points 0 and 1 go to block 0 at x 742000 and
        // 742010, and point 2 goes to block 1 at x 742020.
        made.points.blocks[i < firstBlock ? 0 : 1].points.push_back(
            {{kJunctionX + static_cast<int32_t>(i) * 10, kJunctionY}, name});
    }
    return made;
}

MapWriter::Bytes StoredMapFile(MapWriter::Bytes content, bool compressed)
{
    return compressed
               ? MapWriter::MapFileWriter(MapWriter::EMapFileTag::Map1, 4096).SetContent(std::move(content)).Build()
               : content;
}

StreetMap WriteStreetMap(const MapWriter::WrittenStreetRecords& streets, const MapWriter::Bytes& names, bool compressed)
{
    StreetMap made;
    MapWriter::Bytes streetOffsets;
    MapWriter::SearchRecord street;
    // This fills streetOffsets and yields the rectangles the street record needs, so it comes
    // before the record is added to the index.
    street.rectangles = MapWriter::AppendStreetOffsets(streetOffsets, streets.recordPositions);
    MapWriter::SearchIndexBuilder index = SampleMonacoIndex();
    made.street = index.Add(3, {street, {{0, "Avenue Albert II", {U"AVENUE", U"ALBERT", U"II"}}}});
    MapWriter::SearchPackFile pack = index.LayOut().pack;
    // The section is set on the laid-out pack, before the pack is encoded below.
    pack.sections[MapWriter::kSearchStreetOffsetsSection] = streetOffsets;

    RoadMaps::RoadMap map;
    map.code = "mco";
    map.united = false;
    map.names = names;
    map.graph = MapWriter::EncodeGraphNode({kJunctionX, kJunctionY}, 0);
    MapWriter::Level0Block block;
    block.unitedRectangles = false;
    block.positions = RoadMaps::AttributePositions();
    map.level0[1] = block;
    made.folder = RoadMaps::Folder(map, compressed);
    made.folder.files.files[MapWriter::EMapFileKind::Fts] =
        StoredMapFile(MapWriter::EncodeSearchPack(pack), compressed);
    made.folder.files.files[MapWriter::EMapFileKind::NHName] = StoredMapFile(streets.content, compressed);
    return made;
}
}  // namespace MorvaTest
