/*
 * Finds the leaves of the tree files of one type that meet a query rectangle, across the loaded
 * maps. GetLeaves starts the header reads and then chains three steps on the reader pool: record
 * tables, node arrays and the walk of the trees. All steps work on one shared State, and each
 * begins only after the reads of the step before have been joined and checked, so the State needs
 * no lock. Rectangles are tested at every stage to avoid reading parts that cannot matter. A
 * failed read in one map fails the whole query.
 */
#include "MapReader/Source/MapReaderImpl/TreeFileQuery.h"

#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/File/CFile.h"
#include "Library/Source/File/IStream.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/Map/StoredRect.h"
#include "MapReader/Source/MapReader/MapObjects/MapVersion.h"
#include "MapReader/Source/MapReader/MapObjects/ReadObjectBytes.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace MapReader::TreeFileQuery
{
namespace
{
using Bytes = std::vector<uint8_t>;
using Stream = Library::IStream<unsigned char>;

// The header has 8 bytes that are skipped, a rectangle, and two 32-bit values for position and
// count; a record has a rectangle, a position and a size. Taking off the other fields leaves 32 -
// 8 - 8 = 16 and 24 - 8 = 16 bytes for the rectangle.
constexpr uint32_t kHeaderSize = 32;
constexpr uint32_t kRecordSize = 24;
// GetLeaves passes over the map with this code.
const Library::CIso kWorld("wcl");

// size bytes at position, both as stored (signed); a negative or oversized one is a read error before any buffer.
Library::CFuture<Bytes> ReadTable(std::shared_ptr<Library::CFile> file, int32_t position, uint64_t size)
{
    // The size arrives as 64 bits so that count x 24 cannot wrap before this test: 178956970
    // records make 4294967280 bytes and pass, one more makes 4294967304 and is refused.
    if (position < 0 || size > UINT32_MAX)
        return Library::MakeExceptionalFuture<Bytes>(std::make_exception_ptr(Library::CFile::read_error()));
    return ReadObjectBytes(std::move(file), static_cast<uint32_t>(position), static_cast<uint32_t>(size));
}

// The region comes from the record and is needed again as the bounds of the tree's root when the
// words are decoded.
struct NodeArray
{
    Library::LONGRECT region;
    Library::CFuture<Bytes> words;
};

// One map's share of the answer, filled step by step.
struct MapTrees
{
    // A default-made records future is not valid, and this marks a map that has nothing to read;
    // the later steps pass over it.
    Library::CIso iso;
    Library::CFuture<Bytes> header;
    Library::CFuture<Bytes> records;
    std::vector<NodeArray> nodes;
};

// Holds its own copies of the type and the query, because the steps run after GetLeaves has
// returned and its arguments may be gone.
struct State
{
    EMapFileType type;
    Library::LONGRECT query;
    std::vector<MapTrees> maps;
};

// Each step looks the file up again instead of keeping it in the State. A map unloaded between two
// steps gives null and is left out from then on.
std::shared_ptr<Library::CFile> FileOf(const Library::CIso& iso, EMapFileType type)
{
    const std::shared_ptr<const CMMFMap> map = CSDKMapReader::Services()->FindMap(iso);
    return map ? map->GetFileHandle(type) : nullptr;
}

// The collector copies futures into the list and leaves the originals in the State, so the next
// step can still take each value from its own map.
template <class Collect> Library::CFuture<std::vector<Library::CFuture<Bytes>>> Join(State& state, Collect collect)
{
    std::vector<Library::CFuture<Bytes>> reads;
    for (MapTrees& map : state.maps)
        collect(map, reads);
    return Library::WhenAll(reads.begin(), reads.end());
}

// Visits every read before a step uses any of them. This also covers reads whose values the step
// would not take, such as the node arrays of a map without a version.
void Check(Library::CFuture<std::vector<Library::CFuture<Bytes>>> joined)
{
    for (const Library::CFuture<Bytes>& read : joined.GetValue())
        read.CheckFutureState();
}

// Step 1: the record table of every file whose rectangle meets the query.
void ReadRecordTables(State& state)
{
    for (MapTrees& map : state.maps)
    {
        const Bytes header = map.header.GetValue();
        Stream stream(header.data(), header.size());
        stream.SetPosition(8);
        const Library::LONGRECT rect = ReadStoredRect(stream);
        const int32_t position = stream.Read<int32_t>();
        const int32_t count = stream.Read<int32_t>();
        std::shared_ptr<Library::CFile> file = FileOf(map.iso, state.type);
        // This is the rectangle of the file itself, tested in addition to that of the map. A count
        // of zero is skipped here so that no empty read is started.
        if (!rect.Intersects(state.query) || !file || count == 0)
            continue;
        // The count is widened before the multiplication; a negative one turns into at least
        // 2147483648 and is then refused as too large.
        map.records = ReadTable(std::move(file), position, uint64_t{kRecordSize} * static_cast<uint32_t>(count));
    }
}

// Step 2: the node array of every record whose region meets the query.
void ReadNodeArrays(State& state)
{
    for (MapTrees& map : state.maps)
    {
        if (!map.records.IsValid())
            continue;
        const Bytes records = map.records.GetValue();
        const std::shared_ptr<Library::CFile> file = FileOf(map.iso, state.type);
        if (!file)
            continue;
        Stream stream(records.data(), records.size());
        // Stops when less than a whole record is left: 72 bytes give three records, 80 bytes also
        // three.
        while (stream.GetRemaining() >= kRecordSize)
        {
            const Library::LONGRECT region = ReadStoredRect(stream);
            const int32_t position = stream.Read<int32_t>();
            const int32_t size = stream.Read<int32_t>();
            // Position and size are read before this test even for regions that are not wanted,
            // because the stream must move on to the start of the next record. The file is passed
            // as a copy since further records may need it.
            if (region.Intersects(state.query))
                map.nodes.push_back({region, ReadTable(file, position, static_cast<uint32_t>(size))});
        }
    }
}

// Step 3: the leaves of every tree read.
std::vector<Leaf> WalkTrees(State& state)
{
    std::vector<Leaf> leaves;
    for (MapTrees& map : state.maps)
    {
        const std::optional<uint32_t> version = GetMapVersion(*CSDKMapReader::Services(), map.iso);
        // Each leaf has to carry the version of its map, so a map for which none can be had adds
        // no leaves.
        if (!version)
            continue;
        for (NodeArray& array : map.nodes)
        {
            const Bytes bytes = array.words.GetValue();
            // Whole words only: 10 bytes give 2 words and the last 2 bytes are ignored.
            std::vector<uint32_t> words(bytes.size() / 4);
            Stream stream(bytes.data(), bytes.size());
            for (uint32_t& word : words)
                word = stream.Read<uint32_t>();
            // The root is given raw pointers into words, so the vector must stay alive and keep
            // its size while the tree is walked.
            const auto root = std::make_shared<CKdTreeNodeWrapper>(array.region, words.data(), words.data(),
                                                                   static_cast<int32_t>(words.size()));
            std::vector<KdTree::Tile> tiles;
            KdTree::IntersectLeafs(map.iso, root, state.query, tiles);
            for (KdTree::Tile& tile : tiles)
                leaves.push_back({std::move(tile), *version});
        }
    }
    return leaves;
}
}  // namespace

// Runs the checks on the maps and starts the header reads on the calling thread; everything after
// that happens in the continuations. Leaves come in the order of the loaded maps, and within a map
// in the order of its records.
Library::CFuture<std::vector<Leaf>> GetLeaves(const Library::LONGRECT& query, EMapFileType type)
{
    const MapServicesPtr services = CSDKMapReader::Services();
    auto state = std::make_shared<State>(State{type, query, {}});
    for (const Library::CIso& iso : services->GetLoadedMaps())
    {
        if (iso == kWorld)
            continue;
        const std::shared_ptr<const CMMFMap> map = services->FindMap(iso);
        // A map that is listed but can no longer be found fails the query, so that an incomplete
        // answer is not taken for a full one.
        if (!map)
            return Library::MakeExceptionalFuture<std::vector<Leaf>>(std::make_exception_ptr(no_map(iso)));
        // Tested before the file is asked for, so a map away from the query can neither cost a
        // read nor fail the query.
        if (!map->GetMapRectangle().Intersects(query))
            continue;
        std::shared_ptr<Library::CFile> file = map->GetFileHandle(type);
        // Without a file there are two cases: a refusal is passed on as the failure of the query,
        // while no refusal means the map simply has no such file and is skipped below.
        if (std::exception_ptr refusal = file ? nullptr : map->FileRefusal(type))
            return Library::MakeExceptionalFuture<std::vector<Leaf>>(std::move(refusal));
        const auto listed = [&iso](const MapTrees& trees) { return trees.iso == iso; };
        // A map listed twice is taken once, as its leaves would otherwise appear twice in the
        // answer.
        if (!file || std::any_of(state->maps.begin(), state->maps.end(), listed))
            continue;
        state->maps.push_back({iso, ReadObjectBytes(std::move(file), 0, kHeaderSize), {}, {}});
    }
    Library::IExecutor& pool = services->GetReaderPool();
    const auto headers = [](MapTrees& map, auto& reads) { reads.push_back(map.header); };
    // Maps skipped in the first step have no valid future here and must not be put among the reads
    // to wait for.
    const auto records = [](MapTrees& map, auto& reads)
    {
        if (map.records.IsValid())
            reads.push_back(map.records);
    };
    const auto nodes = [](MapTrees& map, auto& reads)
    {
        for (const NodeArray& array : map.nodes)
            reads.push_back(array.words);
    };
    // Each continuation holds the State through its shared pointer, which keeps it alive until the
    // last step. The first two return the joined reads of the next step, so the following one
    // starts only when those are done.
    return Join(*state, headers)
        .Then(
            "TreeRecords",
            [state, records](Library::CFuture<std::vector<Library::CFuture<Bytes>>> joined)
            {
                Check(std::move(joined));
                ReadRecordTables(*state);
                return Join(*state, records);
            },
            pool)
        .Then(
            "TreeNodes",
            [state, nodes](Library::CFuture<std::vector<Library::CFuture<Bytes>>> joined)
            {
                Check(std::move(joined));
                ReadNodeArrays(*state);
                return Join(*state, nodes);
            },
            pool)
        .Then(
            "TreeLeaves",
            [state](Library::CFuture<std::vector<Library::CFuture<Bytes>>> joined)
            {
                Check(std::move(joined));
                return WalkTrees(*state);
            },
            pool);
}
}  // namespace MapReader::TreeFileQuery
