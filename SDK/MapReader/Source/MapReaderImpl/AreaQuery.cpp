/*
 * Answers an area query in two rounds of file reads and one pass over the trees. GetAreas starts a
 * header read for each candidate map that meets the query; once those are in, ReadNodeTables
 * starts the node table reads, and once these are in, MakeTiles walks the trees and makes the
 * tiles. The steps share one list of MapArea records, which both continuations hold by shared
 * pointer. The second continuation waits for the result of the first, so the list needs no lock.
 */
#include "MapReader/Source/MapReaderImpl/AreaQuery.h"

#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/File/CFile.h"
#include "Library/Source/File/IStream.h"
#include "MapReader/Source/MapReader/Areas/AreaFile.h"
#include "MapReader/Source/MapReader/Areas/AreaTile.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/Map/ContinueAfterRead.h"
#include "MapReader/Source/MapReader/Map/KdTree.h"
#include "MapReader/Source/MapReader/MapObjects/MapVersion.h"
#include "MapReader/Source/MapReader/MapObjects/ReadObjectBytes.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Root/Source/Containers/CContainerEnumerator.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace MapReader::AreaQuery
{
namespace
{
using Tiles = std::vector<std::shared_ptr<IAreaTile>>;
using Bytes = std::vector<uint8_t>;
using Reads = std::vector<Library::CFuture<Bytes>>;

// Ends right behind the last field read, the node word count at 40: 40 + 4 = 44.
constexpr uint32_t kHeaderSize = 44;
const Library::CIso kWorld("wcl");

struct AreaFileHeader
{
    explicit AreaFileHeader(const Bytes& bytes)
    {
        Library::IStream<unsigned char> stream(bytes.data(), bytes.size());
        stream.SetPosition(8);
        Library::LONGRECT stored;
        stored.lLeft = stream.Read<int32_t>();
        stored.lTop = stream.Read<int32_t>();
        stored.lRight = stream.Read<int32_t>();
        stored.lBottom = stream.Read<int32_t>();
        // Clamped before it is stored, so that the Meets test and the tree built in MakeTiles
        // start from the same rectangle.
        rect = AreaReader::Helper::ClampToWorld(stored);
        stream.SetPosition(32);
        splitStep = stream.Read<uint32_t>();
        nodePosition = stream.Read<uint32_t>();
        nodeCount = stream.Read<int32_t>();
    }

    // An inverted rectangle (bottom above top, or left beyond right) meets nothing: its map adds
    // no tiles and does not fail the answer.
    bool Meets(const Library::LONGRECT& query) const
    {
        return rect.lBottom <= rect.lTop && rect.lLeft <= rect.lRight && rect.Intersects(query);
    }

    Library::LONGRECT rect;
    uint32_t splitStep;
    uint32_t nodePosition;
    int32_t nodeCount;
};

// One map's share of the answer, filled step by step.
struct MapArea
{
    // GetAreas fills this struct by position, so the order of the members matters there.
    Library::CIso iso;
    Library::CFuture<Bytes> header;
    // Empty until ReadNodeTables parses the header, since AreaFileHeader can only be made from
    // bytes.
    std::optional<AreaFileHeader> parsed;
    // Stays invalid for a map that drops out in ReadNodeTables; JoinReads and MakeTiles pass over
    // such a map.
    Library::CFuture<Bytes> nodes;
};
using MapAreas = std::vector<MapArea>;

std::vector<Library::CIso> Candidates()
{
    std::vector<Library::CIso> isos = CSDKMapReader::Services()->GetLoadedMaps();
    // The world map may be in the loaded list already; it is added only when it is not.
    if (std::find(isos.begin(), isos.end(), kWorld) == isos.end())
        isos.push_back(kWorld);
    return isos;
}

// The member pointer picks the round, &MapArea::header or &MapArea::nodes. The futures are copied
// into the join, so the records keep theirs for the next step to take the values from.
Library::CFuture<std::vector<Library::CFuture<Bytes>>> JoinReads(MapAreas& maps, Library::CFuture<Bytes> MapArea::*read)
{
    Reads reads;
    for (MapArea& map : maps)
        if ((map.*read).IsValid())
            reads.push_back(map.*read);
    return Library::WhenAll(reads.begin(), reads.end());
}

// Step 2: the node table of every map whose header meets the query, checked against its file before it is sized.
void ReadNodeTables(MapAreas& maps, const Library::LONGRECT& query, const Lod& lod)
{
    for (MapArea& map : maps)
    {
        map.parsed.emplace(map.header.GetValue());
        const AreaFileHeader& header = *map.parsed;
        if (!header.Meets(query) || header.nodeCount == 0)
            continue;
        // The header read took over the first handle, so the file is looked up again; a map that
        // has none by now is left out.
        std::shared_ptr<Library::CFile> file =
            AreaReader::Helper::GetAreaFileHandle(*CSDKMapReader::Services(), map.iso, lod);
        if (!file)
            continue;
        // Made in 64 bits so that a bad count cannot wrap to a small size: 1000 words give 4000
        // bytes, while -1 becomes 4294967295 words or 17179869180 bytes and fails the length check
        // below for any shorter file.
        const uint64_t size = uint64_t{4} * static_cast<uint32_t>(header.nodeCount);
        if (header.nodePosition + size > file->GetLength())
            throw Library::CFile::read_error();
        map.nodes = ReadObjectBytes(std::move(file), header.nodePosition, static_cast<uint32_t>(size));
    }
}

// Step 3: the leaves of every tree that meet the query.
Tiles MakeTiles(MapAreas& maps, const Library::LONGRECT& query, const Lod& lod)
{
    Tiles tiles;
    for (MapArea& map : maps)
    {
        if (!map.nodes.IsValid())
            continue;
        const Bytes bytes = map.nodes.GetValue();
        // Each tile of the map carries this version; a map without one adds no tiles.
        const std::optional<uint32_t> version = GetMapVersion(*CSDKMapReader::Services(), map.iso);
        if (!version)
            continue;
        std::vector<uint32_t> words(bytes.size() / 4);
        Library::IStream<unsigned char> stream(bytes.data(), bytes.size());
        for (uint32_t& word : words)
            word = stream.Read<uint32_t>();
        const AreaFileHeader& header = *map.parsed;
        // The tree gets pointers into words, not a copy of its own from here, so words has to stay
        // in scope until the leaves are collected.
        const auto root = std::make_shared<CAreaKdTreeNodeWrapper>(
            Library::LONGPOSITION(header.rect.lLeft, header.rect.lBottom), header.splitStep, header.rect,
            words.data(), words.data(), static_cast<int32_t>(words.size()));
        std::vector<KdTree::Tile> leaves;
        KdTree::IntersectLeafs(map.iso, root, query, leaves);
        for (const KdTree::Tile& leaf : leaves)
            tiles.push_back(std::make_shared<CAreaTile>(CSDKMapReader::Services(), leaf.m_iso, leaf.m_rect, lod,
                                                        static_cast<int32_t>(leaf.m_dwData), *version));
    }
    return tiles;
}

// Goes through the reads in list order before the step uses their bytes, so the first failed one
// ends the step.
void CheckReads(std::vector<Library::CFuture<Bytes>>& reads)
{
    for (Library::CFuture<Bytes>& read : reads)
        read.CheckFutureState();
}
}  // namespace

Library::CFuture<Root::Enumerator<std::shared_ptr<IAreaTile>>> GetAreas(const Library::LONGRECT& query,
                                                                          const Lod& lod)
{
    const MapServicesPtr services = CSDKMapReader::Services();
    auto maps = std::make_shared<MapAreas>();
    for (const Library::CIso& iso : Candidates())
    {
        const std::shared_ptr<const CMMFMap> map = services->FindMap(iso);
        if (!map || !map->GetMapRectangle().Intersects(query))
            continue;
        const EMapFileType type = AreaReader::Helper::GetAreaFileType(lod, map->IsWCL());
        std::shared_ptr<Library::CFile> file = map->GetFileHandle(type);
        // Asked only when there is no file. A refusal fails the whole answer before any tile is
        // made; without one the map just has no file of this type and is skipped below.
        if (std::exception_ptr refusal = file ? nullptr : map->FileRefusal(type))
            return Library::MakeExceptionalFuture<Root::Enumerator<std::shared_ptr<IAreaTile>>>(std::move(refusal));
        // An iso that comes up twice among the candidates is read once, or its tiles would be in
        // the answer twice.
        const auto listed = [&iso](const MapArea& area) { return area.iso == iso; };
        if (!file || std::any_of(maps->begin(), maps->end(), listed))
            continue;
        maps->push_back({iso, ReadObjectBytes(std::move(file), 0, kHeaderSize), {}, {}});
    }
    Library::IExecutor& pool = services->GetReaderPool();
    // The continuation itself returns a future, which ContinueAfterRead unwraps, so nodeTables
    // settles only when the second round of reads has. The query and the level are captured by
    // value because the caller's references may be gone when the pool runs the step.
    const Library::CFuture<Reads> nodeTables = ContinueAfterRead(
        JoinReads(*maps, &MapArea::header),
        [maps, query, lod](Library::CFuture<Reads> headers)
        {
            Reads all = headers.GetValue();
            CheckReads(all);
            ReadNodeTables(*maps, query, lod);
            return JoinReads(*maps, &MapArea::nodes);
        },
        pool);
    return ContinueAfterRead(
        nodeTables,
        [maps, query, lod](Library::CFuture<Reads> nodes) -> Root::Enumerator<std::shared_ptr<IAreaTile>>
        {
            Reads all = nodes.GetValue();
            CheckReads(all);
            return std::make_unique<Root::CContainerEnumerator<Tiles>>(MakeTiles(*maps, query, lod));
        },
        pool);
}
}  // namespace MapReader::AreaQuery
