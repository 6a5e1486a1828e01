/*
 * Reads a tile's POIs in two rounds, first the records of the missing types, then their names.
 * LoadMissing queues a load and sends the queue to the workers; the delivered records put the same
 * load back in the queue, so the next LoadMissing call starts its names. Continuations run on the
 * engine executor and find the tile data again by key, since it may have left the cache meanwhile.
 * GetPoiViews then builds each map view's own list over the shared records.
 */
#include "Map/Source/Map/Groups/World/Pois/CPoiRectangleData.h"

#include "Map/Source/Map/Groups/World/PointTiles/CPoiRectangleManager.h"
#include "Map/Source/Map/Groups/World/Pois/CPoisGroup.h"
#include "Map/Source/Map/Groups/World/Pois/PoiSettings.h"
#include "Map/Source/Map/Utils/Tiles/CachedTileData.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Library/Source/Async/Async.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <exception>
#include <iterator>

namespace Map
{
namespace
{
using MapReader::EPoiType;

// The tile data of the load's key, stamped as used; null when the cache holds none or the load is no longer wanted.
CPoiRectangleData* WantingData(const PoiLoadContext& load, const CPoiRectangleManager& rects)
{
    return WantedTileData<CPoiRectangleData>(rects, load.m_key, load.m_bValid);
}

// The types of first not in second, both sorted ascending by value.
std::vector<EPoiType> Difference(const std::vector<EPoiType>& first, const std::vector<EPoiType>& second)
{
    // std::set_difference needs both inputs in the comparator's order, so callers must pass types
    // sorted ascending by value.
    std::vector<EPoiType> result;
    std::set_difference(first.begin(), first.end(), second.begin(), second.end(), std::back_inserter(result),
                        [](EPoiType a, EPoiType b) { return static_cast<uint16_t>(a) < static_cast<uint16_t>(b); });
    return result;
}
}  // namespace

CPoiRectangleData::~CPoiRectangleData()
{
    // The views go first because they are built over the records in m_vecPois.
    m_mapViews.clear();
    m_vecTypes.clear();
    m_vecPois.clear();
}

void CPoiRectangleData::LoadMissing(const PoiRectKey& key, const std::shared_ptr<MapReader::IPoiTile>& tile,
                                    const std::vector<EPoiType>& types, const PoiLoading& loading)
{
    if (types != m_vecTypes)
    {
        // With types 1 and 3 held and 3 and 5 asked for, only 5 is read. Held types that are no
        // longer asked for stay.
        std::vector<EPoiType> missing = GetNewPoiTypes(types);
        if (!missing.empty())
        {
            // The types count as held before their read ends, so the next frames do not request
            // them again; a failed read can take them back out.
            AppendTypes(missing);
            // The name start of -1 marks a load whose records are still to be read; Request picks
            // the round by its sign.
            m_vecPending.push_back(
                std::make_shared<PoiLoadContext>(PoiLoadContext{key, tile, std::move(missing), {}, -1, true}));
        }
    }
    DropEndedLoads();
    // This lies outside the type check because continuations also queue loads, for names or a
    // retry, while the types stay the same.
    if (m_vecPending.empty())
        return;
    for (const std::shared_ptr<PoiLoadContext>& load : m_vecPending)
        m_vecRunning.push_back(load);
    // The task captures the loads and a copy of the loading context but not this object, which may
    // be evicted while the task runs.
    Library::Async("RequestPois", loading.workers,
                   [loads = std::move(m_vecPending), loading] { Request(loads, loading); });
    m_vecPending.clear();
}

void CPoiRectangleData::Request(const std::vector<std::shared_ptr<PoiLoadContext>>& loads, const PoiLoading& loading)
{
    for (const std::shared_ptr<PoiLoadContext>& load : loads)
    {
        if (load->m_nNameStart < 0)
            RequestPois(load, loading);
        else
            RequestNames(load, loading);
    }
}

void CPoiRectangleData::RequestPois(const std::shared_ptr<PoiLoadContext>& load, const PoiLoading& loading)
{
    load->m_pTile->GetData(load->m_vecTypes)
        .Then(
            "DeliverPois",
            [load, loading](Library::CFuture<Root::Enumerator<MapReader::IPoi::Ptr>> done)
            {
                Root::Enumerator<MapReader::IPoi::Ptr> pois = done.GetValue();
                CPoiRectangleData* data = WantingData(*load, loading.rects);
                // The result is dropped when the tile data is gone or the load is no longer
                // wanted.
                if (data == nullptr)
                    return;
                load->m_pPois = std::move(pois);
                // The start index ties the coming names to this load's records, as several loads
                // append to one vector.
                load->m_nNameStart = data->UpdateData(load->m_pPois);
                data->m_vecPending.push_back(load);
                data->m_nState = 2;
            },
            loading.engine)
        .OnFailure(
            "FailPois",
            [load, loading](std::exception_ptr)
            {
                if (CPoiRectangleData* data = WantingData(*load, loading.rects))
                    data->CountFailedRead(
                        [&]
                        {
                            data->m_nState = 0;
                            data->RemoveTypes(load->m_vecTypes);
                        });
            },
            loading.engine);
}

void CPoiRectangleData::RequestNames(const std::shared_ptr<PoiLoadContext>& load, const PoiLoading& loading)
{
    load->m_pTile->GetNameData(load->m_pPois)
        .Then(
            "DeliverPoiNames",
            [load, loading](Library::CFuture<Root::Enumerator<MapReader::IName::Ptr>> done)
            {
                Root::Enumerator<MapReader::IName::Ptr> names = done.GetValue();
                if (CPoiRectangleData* data = WantingData(*load, loading.rects))
                    data->UpdateNames(names, load->m_nNameStart);
            },
            loading.engine)
        .OnFailure(
            "FailPoiNames",
            [load, loading](std::exception_ptr)
            {
                // The names are read again with the tile's next frame.
                if (CPoiRectangleData* data = WantingData(*load, loading.rects))
                    data->CountFailedRead([&] { data->m_vecPending.push_back(load); });
            },
            loading.engine);
}

std::vector<EPoiType> CPoiRectangleData::GetNewPoiTypes(const std::vector<EPoiType>& types) const
{
    return Difference(types, m_vecTypes);
}

void CPoiRectangleData::AppendTypes(const std::vector<EPoiType>& types)
{
    m_vecTypes.insert(m_vecTypes.end(), types.begin(), types.end());
    // Sorting again keeps the order that Difference and the comparison in LoadMissing rely on.
    std::sort(m_vecTypes.begin(), m_vecTypes.end(),
              [](EPoiType a, EPoiType b) { return static_cast<uint16_t>(a) < static_cast<uint16_t>(b); });
}

void CPoiRectangleData::RemoveTypes(const std::vector<EPoiType>& types)
{
    m_vecTypes = Difference(m_vecTypes, types);
}

int32_t CPoiRectangleData::UpdateData(Root::Enumerator<MapReader::IPoi::Ptr>& pois)
{
    // With 40 records held and 10 delivered, this returns 40 and the new records take 40 to 49. A
    // null enumerator adds nothing.
    const auto first = static_cast<int32_t>(m_vecPois.size());
    if (pois)
    {
        pois->Reset();
        for (MapReader::IPoi::Ptr poi = pois->GetNext(); poi; poi = pois->GetNext())
        {
            EPoiType type = poi->GetCategory();
            // The type later serves as an index into the group's settings in GetPoiViews, so an
            // out-of-range category is filed as General.
            if (static_cast<size_t>(type) >= kPoiTypeCount)
                type = EPoiType::General;
            m_vecPois.emplace_back(poi->GetPosition(), type, poi->GetId());
        }
    }
    UpdateSizes();
    return first;
}

void CPoiRectangleData::UpdateNames(Root::Enumerator<MapReader::IName::Ptr>& names, int32_t start)
{
    if (names)
    {
        names->Reset();
        // Names are matched to records by position alone: the first belongs to the record at
        // start, the next to the one after it.
        int32_t index = start;
        for (MapReader::IName::Ptr name = names->GetNext(); name; name = names->GetNext(), ++index)
        {
            // Surplus names end the loop; if there are too few, the remaining records keep the
            // name they had.
            if (index < 0 || index >= static_cast<int32_t>(m_vecPois.size()))
            {
                MORVA_LOG(Error) << "Map: Poi names and poi data miscount.";
                break;
            }
            m_vecPois[static_cast<size_t>(index)].m_Name = Root::CStringHashKey(name->ToString());
        }
    }
    UpdateSizes();
}

std::vector<CPoiView>& CPoiRectangleData::GetPoiViews(CPoisGroup& group)
{
    std::vector<CPoiView>& views = m_mapViews[static_cast<int>(group.GetView()->GetViewId())];
    // Records are only appended, so view i always belongs to record i and a list of equal length
    // is complete.
    if (!views.empty() && views.size() >= m_vecPois.size())
        return views;
    // Growing the list can move its elements, so references to single views must not be kept
    // across calls.
    views.reserve(m_vecPois.size());
    std::vector<PoiSettings>& settings = group.GetPoiSettings();
    // Only the missing tail is built: 40 views over 50 records gain those for 40 to 49. Each view
    // is given the vector and an index, not an element's address, as m_vecPois may reallocate when
    // more records arrive.
    for (size_t i = views.size(); i < m_vecPois.size(); ++i)
        views.emplace_back(group, CVectorPtr<PoiData>(m_vecPois, i),
                           CVectorPtr<PoiSettings>(settings, static_cast<uint64_t>(m_vecPois[i].m_ePoiType)));
    UpdateSizes();
    return views;
}

int32_t CPoiRectangleData::GetSize(EMemTarget target) const
{
    if (target != MtMem)
        return 0;
    // Capacity is counted rather than size, because reserved but unused slots take up memory too.
    size_t bytes = sizeof(*this) + m_vecPois.capacity() * sizeof(PoiData);
    for (const PoiData& record : m_vecPois)
        bytes += GetMemorySize(record);
    for (const auto& [id, views] : m_mapViews)
    {
        bytes += sizeof(id) + sizeof(views) + views.capacity() * sizeof(CPoiView);
        for (const CPoiView& view : views)
            bytes += GetMemorySize(view);
    }
    return static_cast<int32_t>(static_cast<uint32_t>(bytes));
}
}  // namespace Map
