/*
 * Serves the roads of one tile, reading them on demand and sharing them through the services'
 * cache. GetData checks the requested flags against the tile's type with RCDtoRC, then looks up or
 * inserts the cache entry for the tile's id and gives that entry RoadReader::ReadRoads as the way
 * to get the roads. The DataHelper functions translate flag bits to element types through one
 * table, in which several flags can mean the same type.
 */
#include "MapReader/Source/MapReader/Road/RoadTile.h"

#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/RoadsCache.h"
#include "MapReader/Source/MapReader/Road/RoadReader.h"
#include "Root/Source/Containers/CContainerEnumerator.h"

#include <algorithm>
#include <array>
#include <utility>

namespace MapReader
{
namespace
{
// The element type of flag 1 << i.
constexpr std::array<TElementType::EType, 11> kTypeOfFlag = {
    TElementType::RoadClass0, TElementType::RoadClass1, TElementType::RoadClass2, TElementType::RoadClass2,
    TElementType::RoadClass3, TElementType::RoadClass4, TElementType::RoadClass4, TElementType::RoadClass4,
    TElementType::RoadClass4, TElementType::Ferry,      TElementType::Railway};
}  // namespace

// m_id is built from m_pServices, since the parameter has already been moved from. This works
// because m_pServices is declared before m_id, and it needs services to be non-null.
CRoadTile::CRoadTile(MapServicesPtr services, const Library::LONGRECT& area, const Library::CIso& iso, const Lod& lod,
                     uint8_t timeZone, TElementType::EType type, const MapRectangleRecord& record,
                     int32_t cityNameOffset, int32_t builtUpAreaNameOffset)
    : m_pServices(std::move(services)), m_area(area), m_iso(iso), m_lod(lod), m_byTimeZone(timeZone), m_type(type),
      m_record(record), m_nCityNameOffset(cityNameOffset), m_nBuiltUpAreaNameOffset(builtUpAreaNameOffset),
      m_id(CRoadTileIdImpl::Create(*m_pServices, iso, lod, type, static_cast<int32_t>(record.m_dwOffset)))
{
}

Library::CFuture<RoadEnumerator> CRoadTile::GetData(ERoadType roadTypes)
{
    const std::vector<TElementType::EType> selected = DataHelper::RCDtoRC(roadTypes);
    // The match is by type, not by flag: a RoadClass2 tile passes for flag 4 as well as for flag 8
    // and then delivers its whole list.
    if (std::find(selected.begin(), selected.end(), m_type) == selected.end())
        return Library::MakeReadyFuture(RoadEnumerator());

    // Throws std::bad_weak_ptr when no shared pointer owns the tile.
    std::shared_ptr<CRoadTile> self = shared_from_this();
    const auto enumerate = [](Library::CFuture<RoadList> roads) -> RoadEnumerator
    { return std::make_unique<Root::CContainerEnumerator<RoadList>>(roads.GetValue()); };
    // A tile of a map that is not loaded has no id to share its roads under; its read fails.
    if (!m_id.IsValid())
        return RoadReader::ReadRoads(self).Then(enumerate, Library::InlineExecutor());

    CRoadsCache& cache = m_pServices->GetRoadsCache();
    std::shared_ptr<RoadsCacheEntry> entry;
    if (std::optional<std::shared_ptr<RoadsCacheEntry>> cached = cache.Lookup(m_id))
        entry = std::move(*cached);
    else
        entry = cache.Insert(m_id, RoadsCacheEntry::Create());
    // The lambda refers to the local self, so it must not be called after this method has
    // returned.
    return entry->Get([&self] { return RoadReader::ReadRoads(self); }).Then(enumerate, Library::InlineExecutor());
}

namespace DataHelper
{
std::vector<TElementType::EType> RCDtoRC(ERoadType roadTypes)
{
    std::vector<TElementType::EType> types;
    for (size_t flag = 0; flag < kTypeOfFlag.size(); ++flag)
    {
        if ((roadTypes >> flag) & 1u)
            types.push_back(kTypeOfFlag[flag]);
    }
    return types;
}

TElementType::EType RCDtoRC_local(ERoadType roadType)
{
    for (size_t flag = 0; flag < kTypeOfFlag.size(); ++flag)
    {
        // The comparison is exact: 8 gives RoadClass2, while 0 and 12 equal no single flag and end
        // in None.
        if (roadType == (1u << flag))
            return kTypeOfFlag[flag];
    }
    return TElementType::None;
}
}  // namespace DataHelper
}  // namespace MapReader
