/*
 * Walks one block of prohibited manoeuvres through a chain of asynchronous reads.
 * ReadProhibitedManeuvers settles the road's offset and waits for the graph header, then starts
 * ReadPart at the block's count byte. Each part hands its bytes to the matcher, which appends to
 * the shared result, and the next part begins at the first record not yet taken. The chain ends
 * when no records are left or the file runs out.
 */
#include "MapReader/Source/MapReader/Graph/ProhibitedManeuver.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Graph/ProhibitedManeuverBytes.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <vector>

namespace MapReader
{
namespace
{
using Answer = Library::CFuture<ProhibitedManeuver::Ptr>;

// Has to hold the count byte and the longest record (1 + 125 bytes): then a part that stops short
// of the file's end yields at least one whole record, and the walk advances.
constexpr uint64_t kPartSize = 512;

// One walk through a block, part by part; the continuations of its reads share it.
struct CBlockWalk
{
    CBlockWalk(std::shared_ptr<Library::CFile> blockFile, uint32_t road, bool inverse, const Library::CIso& mapIso,
               const Lod& lod)
        : file(std::move(blockFile)), iso(mapIso), matcher(road, inverse, mapIso, lod, *result)
    {
    }

    std::shared_ptr<Library::CFile> file;
    const Library::CIso iso;
    // Declared before matcher, which binds a reference to *result: members are initialised in
    // declaration order, so swapping the two would dereference a pointer not yet made.
    const ProhibitedManeuver::Ptr result = std::make_shared<ProhibitedManeuver>();
    const ProhibitedManeuverBytes::CMatcher matcher;
    size_t recordsLeft = 0;
};

Answer ReadError()
{
    return Library::MakeExceptionalFuture<ProhibitedManeuver::Ptr>(
        std::make_exception_ptr(Library::CFile::read_error()));
}

// Reads the part at `at` and takes its whole records; the first part starts with the record count.
Answer ReadPart(const std::shared_ptr<CBlockWalk>& walk, uint64_t at, bool first)
{
    const uint64_t length = walk->file->GetLength();
    // Only a first part can start here, as later ones start no further than the end of a part that
    // stopped short of the file's end. Past this check the part has at least one byte, which
    // bytes[0] relies on.
    if (at >= length)
        return ReadError();
    const auto size = static_cast<uint32_t>(std::min(kPartSize, length - at));
    return ReadExactly(walk->file, static_cast<uint32_t>(at), size)
        .Then(
            [walk, at, first,
             reachesTheEnd = at + size == length](Library::CFuture<std::vector<uint8_t>> read) -> Answer
            {
                const std::vector<uint8_t> bytes = read.GetValue();
                const size_t skip = first ? 1 : 0;
                if (first)
                {
                    walk->recordsLeft = bytes[0];
                    if (walk->recordsLeft == 0)
                    {
                        MORVA_LOG(Error) << "Saved prohibited maneuver with zero entries on offset " << at
                                         << " [iso=" << walk->iso.GetText() << "]";
                        return Library::MakeReadyFuture(walk->result);
                    }
                }
                const size_t taken =
                    walk->matcher.TakeRecords(bytes.data() + skip, bytes.size() - skip, walk->recordsLeft);
                if (walk->recordsLeft == 0)
                    return Library::MakeReadyFuture(walk->result);
                // A record that does not end before the file does.
                if (reachesTheEnd)
                    return ReadError();
                // A record cut off by the part's end is read again whole. With at = 1000 and 500
                // bytes taken from the first part, the next starts at 1000 + 1 + 500 = 1501, not
                // at 1512.
                return ReadPart(walk, at + skip + taken, false);
            },
            Library::InlineExecutor());
}
}  // namespace

Answer ReadProhibitedManeuvers(std::shared_ptr<const CMMFMap> map, int offset, const CObjectId& road, bool inverse)
{
    // Tested before the map, so an offset below 1 gives an empty result even when the map is null.
    if (offset < 1)
        return Library::MakeReadyFuture(std::make_shared<ProhibitedManeuver>());
    if (!map || !map->GetMapFileInfo())
        return Library::MakeReadyFuture(ProhibitedManeuver::Ptr());
    CRoadIdVisitor visitor;
    const bool isRoad = road.IsValid() && road.Accept(visitor);
    // Without a usable road id the block is still read, with 0xFFFFFFFF as the offset to look for.
    const uint32_t roadOffset = isRoad ? visitor.Get()->GetOffset() : 0xFFFFFFFF;
    const Lod lod = isRoad ? visitor.Get()->GetLod() : Lod(0);
    const std::shared_ptr<CMapFileInfo> info = map->GetMapFileInfo();
    return info->GetGraphHeader().Then(
        [info, offset, roadOffset, lod, inverse](Library::CFuture<GraphHeaderPtr> loaded) -> Answer
        {
            const GraphHeaderPtr header = loaded.GetValue();
            std::shared_ptr<Library::CFile> file = info->GetGraphFile(0);
            if (!header || !header->IsGraphEnabled() || !file)
                return Library::MakeReadyFuture(ProhibitedManeuver::Ptr());
            auto walk = std::make_shared<CBlockWalk>(std::move(file), roadOffset, inverse, info->GetIso(), lod);
            return ReadPart(walk, static_cast<uint64_t>(offset), true);
        },
        Library::InlineExecutor());
}
}  // namespace MapReader
