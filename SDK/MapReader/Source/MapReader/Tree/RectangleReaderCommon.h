#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapRectangles/MapRectangle.h"

#include <exception>
#include <memory>
#include <vector>

class CMapFileInfo;

namespace MapReader
{
class IMapServices;
}  // namespace MapReader

// What the road-level and area rectangle readers share: the presence checks of what they read through (each
// logs its own line at Error), the level file of a level of detail, a map's bounding box, the joining of
// per-part results in order, and the last step of every query, reading the header of each selected rectangle.
//
//   RectReaderCommon::JoinResults(parts.begin(), parts.end())
//       .Then(nullptr, [](auto joined) { return ReadRectangleList(lod, false, joined.GetValue(), type); }, pool);
namespace MapReader::RectReaderCommon
{
using Rectangles = std::vector<MapRectangle>;

// No log line.
bool CheckMapHeader(const MAPHEADER* header);
// What a query fails with for a map listed as loaded that has no header (its files were let go meanwhile): the
// caller learns that a map's rectangles are missing instead of taking a short answer for a whole one.
std::exception_ptr NoMapHeader(const Library::CIso& iso);
bool CheckLvlHeader(const LEVELHEADER* header);
bool CheckAreaHeader(const AREAFILEHEADER* header);
bool CheckMapFileInfo(const CMapFileInfo* info);
bool CheckMap(const CMMFMap* map);

// The road-level file of the Lod's country level: Lod 0, 1, 2, 3 read ".l2g", ".lv1", ".lv0", ".lv9";
// MfpNoType for any other.
EMapFileType GetLevelFileType(const Lod& lod);

// The area file of a legacy level (0, 1, 2, 6 to 9); MfpNoType for any other level.
EMapFileType GetAreaFileType(int legacyLevel);

// left x, top y + height, right x + width, bottom y of the header record, the sums wrapping in 32 bits.
Library::LONGRECT ExtractBBox(const MAPHEADER& header);

// The header of every rectangle, read concurrently from the map of its code found through the services (road-level
// files for type 0, area files otherwise, at the Lod's world level when world is set), in list order. A rectangle
// without position (negative) or whose map is no longer loaded is left out; a failed header read fails the whole list.
// The list is joined on the services' reader pool.
Library::CFuture<std::vector<MapRectangleHandle>> ReadRectangleList(IMapServices& services, const Lod& lod, bool world,
                                                                    const Rectangles& rectangles,
                                                                    CMMFMap::RectangleType type);

// The rectangles of every part, part after part in range order, on the thread that settles the last part. A
// failed part fails the join with its exception (the first failed one in range order).
template <class Iterator> Library::CFuture<Rectangles> JoinResults(Iterator begin, Iterator end)
{
    return Library::WhenAll(begin, end)
        .Then(
            [](Library::CFuture<std::vector<Library::CFuture<Rectangles>>> all)
            {
                Rectangles joined;
                for (Library::CFuture<Rectangles>& part : all.GetValue())
                {
                    Rectangles rectangles = part.GetValue();
                    joined.insert(joined.end(), rectangles.begin(), rectangles.end());
                }
                return joined;
            },
            Library::InlineExecutor());
}
}  // namespace MapReader::RectReaderCommon
