/*
 * Answers rectangle queries for roads and time zones from the rectangle records of the loaded
 * maps. Both start with an asynchronous read of the rectangle handles and turn these into result
 * objects in a continuation on the reader pool. Roads use the level rectangles only, while time
 * zones use level and area rectangles together. The results are collected in a vector and handed
 * out as an enumerator that owns it. A failed rectangle read fails the whole query, because the
 * continuations take the value without catching.
 */
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include "Library/Source/Async/WhenAll.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "MapReader/Source/MapReader/Road/RoadTile.h"
#include "MapReader/Source/MapReader/Tree/AreaRectangleReader.h"
#include "MapReader/Source/MapReader/Tree/LevelRectReader.h"
#include "Root/Source/Containers/CContainerEnumerator.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>
#include <utility>

namespace MapReader
{
namespace
{
using Handles = std::vector<MapRectangleHandle>;

// Packed code << 16 | daylight saving << 31, plus hours x 256 plus minutes: one key per distinct time zone.
int64_t TimeZoneKey(const ITimeZone& zone)
{
    // The casts come before the shifts because the flag at bit 31 and the country code above it do
    // not fit a signed 32-bit value. An offset of 5 hours 30 minutes adds 5 x 256 + 30 = 1310.
    return (static_cast<int64_t>(zone.GetIso().GetPacked()) << 16) + (static_cast<int64_t>(zone.UseDst()) << 31) +
           zone.GetHoursOffsetFromUtc() * 256 + zone.GetMinutesOffsetFromUtc();
}

// The items are moved into the enumerator, which then owns them, so nothing has to outlive the
// call.
template <class T> Root::Enumerator<T> Enumerate(std::vector<T> items)
{
    return std::make_unique<Root::CContainerEnumerator<std::vector<T>>>(std::move(items));
}
}  // namespace

Library::CFuture<ISDKMapReader::RoadTiles> CSDKMapReader::GetRoads(const Library::LONGRECT& rect, const Lod& lod,
                                                                   TElementType::EType type)
{
    // An empty function stands for no filter of the rectangles.
    return GetRoadsOf(rect, lod, type, {});
}

// The given type is an upper bound, not an exact match: the result holds one tile for each
// rectangle and each element type from RoadClass0 up to it. Tiles are ordered by rectangle first
// and by element type second.
Library::CFuture<ISDKMapReader::RoadTiles> CSDKMapReader::GetRoadsOf(const Library::LONGRECT& rect, const Lod& lod,
                                                                     TElementType::EType type,
                                                                     std::function<bool(const MapRectangle&)> keep)
{
    // Types above Railway are cut down to it, so a larger value asks for everything up to and
    // including Railway.
    const TElementType::EType highest = std::min(type, TElementType::Railway);
    return LevelRectReader::GetLevelRectangles(*Services(), lod, false, rect, std::move(keep))
        .Then(
            "GetRoads",
            [lod, highest](Library::CFuture<Handles> read)
            {
                std::vector<IRoadTile::Ptr> tiles;
                for (const MapRectangleHandle& handle : read.GetValue())
                {
                    for (int t = TElementType::RoadClass0; t <= highest; ++t)
                    {
                        const auto elementType = static_cast<TElementType::EType>(t);
                        // Not every rectangle stores every element type; the record is built only
                        // once the element is known to exist.
                        if (!RoadElementExists(&handle, elementType))
                            continue;
                        const MapRectangleRecord record(handle, TElementType::GetFileElementID(elementType));
                        // The tile takes its country from m_tileIso, whereas the lookup of the
                        // element above goes by m_iso, the map that holds the record.
                        tiles.push_back(std::make_shared<CRoadTile>(
                            CSDKMapReader::Services(), handle.m_rect, handle.m_tileIso, lod, handle.m_byTimeZoneFlag,
                            elementType, record, handle.m_nCityNameOffset, handle.m_nBuiltUpAreaNameOffset));
                    }
                }
                return Enumerate(std::move(tiles));
            },
            CSDKMapReader::Services()->GetReaderPool());
}

Library::CFuture<ISDKMapReader::TimeZones> CSDKMapReader::GetTimeZones(const Library::LONGRECT& rect, const Lod& lod)
{
    // Area rectangles are included, so a zone that occurs only in them is found too.
    return GetAllRectangleRecords(lod, rect).Then(
        "GetTimeZones",
        [](Library::CFuture<Handles> read)
        {
            std::vector<ITimeZone::Ptr> zones;
            std::unordered_set<int64_t> keys;
            keys.max_load_factor(1.0f);
            for (const MapRectangleHandle& handle : read.GetValue())
            {
                std::shared_ptr<CTimeZone> zone = CTimeZone::FromFlag(handle.m_iso, handle.m_byTimeZoneFlag);
                // insert reports true only for a key not seen before, so many rectangles of one
                // zone give one entry, and the zones keep the order of their first rectangle.
                if (keys.insert(TimeZoneKey(*zone)).second)
                    zones.push_back(std::move(zone));
            }
            return Enumerate(std::move(zones));
        },
        CSDKMapReader::Services()->GetReaderPool());
}

std::pair<Lod, Lod> CSDKMapReader::GetRoadLodRange()
{
    // Built on the first call and returned as a copy, so callers cannot change the shared value.
    static const std::pair<Lod, Lod> range(Lod::FromNew(0), Lod::FromNew(3));
    return range;
}

std::pair<Lod, Lod> CSDKMapReader::GetBorderLodRange()
{
    static const std::pair<Lod, Lod> range(Lod::FromNew(0), Lod::FromNew(3));
    return range;
}

// The rectangle pointer must not be null. A map that is no longer loaded counts as having no
// element, so such a rectangle just gives no tiles.
bool CSDKMapReader::RoadElementExists(const MapRectangleHandle* rect, TElementType::EType type)
{
    const int32_t elementId = TElementType::GetFileElementID(type);
    const std::shared_ptr<const CMMFMap> map = CSDKMapReader::Services()->FindMap(rect->m_iso);
    // The order of the tests matters: a negative element id is refused before it is narrowed to
    // uint8_t, where -1 would become 255, and the map is tested before it is used. The position
    // 0xFFFFFFFF marks an element the rectangle does not have.
    return elementId >= 0 && map && map->GetElementPos(&rect->m_handle, static_cast<uint8_t>(elementId)) != 0xFFFFFFFF;
}

// Both reads are started before either is waited for. Their handles are joined without removing
// duplicates, which GetTimeZones does later by its key.
Library::CFuture<std::vector<MapRectangleHandle>> CSDKMapReader::GetAllRectangleRecords(const Lod& lod,
                                                                                        const Library::LONGRECT& rect)
{
    return Library::WhenAll(LevelRectReader::GetLevelRectangles(*Services(), lod, false, rect),
                            AreaRectReader::GetAreaRectangles(*Services(), lod, false, rect))
        .Then(
            [](Library::CFuture<std::tuple<Library::CFuture<Handles>, Library::CFuture<Handles>>> joined)
            {
                auto [levels, areas] = joined.GetValue();
                // Level rectangles come first and area rectangles after them; a failure of either
                // read is thrown here and becomes the failure of the result.
                Handles all = levels.GetValue();
                Handles more = areas.GetValue();
                all.insert(all.end(), more.begin(), more.end());
                return all;
            },
            Library::InlineExecutor());
}
}  // namespace MapReader
