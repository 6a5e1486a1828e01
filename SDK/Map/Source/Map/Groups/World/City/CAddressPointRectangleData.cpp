/*
 * Turns one address-point tile into house-number records in two background reads, driven by
 * repeated LoadData calls. The first call starts the points read; its continuation parks the
 * points in the pending list, and a later call takes them from there and starts the read of their
 * numbers. The state stays 1 through both reads and becomes 2 once the records are appended. Reads
 * run on the workers, but the tile data is changed on the engine executor alone, so it needs no
 * lock. GetAddressPoints builds its label views on top of the finished records.
 */
#include "Map/Source/Map/Groups/World/City/CAddressPointRectangleData.h"

#include "Map/Source/Map/Groups/World/City/CAddressPointGroup.h"
#include "Map/Source/Map/Groups/World/PointTiles/CAddressPointRectangleManager.h"
#include "Map/Source/Map/Utils/Tiles/CachedTileData.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Library/Source/Async/Async.h"
#include "Library/Source/Async/ErrorText.h"
#include "Root/Source/Log/Log.h"

#include <exception>

namespace Map
{
namespace
{
// The tile data of the read's tile, stamped as used; null when the cache holds none or the read is no longer
// wanted.
CAddressPointRectangleData* WantingData(const AddressPointLoadContext& load, const CAddressPointRectangleManager& rects)
{
    return WantedTileData<CAddressPointRectangleData>(rects, load.m_pTile->GetId(), load.m_bValid);
}

}  // namespace

// Counts a text by its buffer size on top of the record: a size of 10 adds 16 bytes, one of 40
// adds 41.
size_t AddressPointData::GetSize() const
{
    constexpr size_t kShortText = 15;  // bytes a text keeps inside the record
    const size_t text = m_Text.GetText().GetBufferSize();
    return sizeof(*this) + (text <= kShortText ? kShortText + 1 : text + 1);
}

CAddressPointRectangleData::~CAddressPointRectangleData()
{
    // The label views refer to records by vector and index, so they go before the records.
    m_mapViews.clear();
    m_vecAddressPoints.clear();
}

void CAddressPointRectangleData::LoadData(const std::shared_ptr<MapReader::IAddressPointTile>& tile,
                                          const AddressPointLoading& loading)
{
    DropEndedLoads();
    if (m_nState == 0)
    {
        auto load = std::make_shared<AddressPointLoadContext>();
        load->m_pTile = tile;
        // Set before the task starts, so that a call in the next frame does not start a second
        // read of the same tile.
        m_nState = 1;
        m_vecRunning.push_back(load);
        Library::Async("ReadAddressPoints", loading.workers, [load, loading] { ReadPoints(load, loading); });
        return;
    }
    // State 1 with nothing pending means that a read is still under way; state 2 means that the
    // records exist.
    if (m_nState != 1 || m_vecPending.empty())
        return;
    // Only the newest read's points are named; the older ones are dropped.
    std::shared_ptr<AddressPointLoadContext> newest = m_vecPending.back();
    // Emptying the list while the state stays 1 keeps the following calls from starting another
    // read of the numbers while this one runs.
    m_vecPending.clear();
    Library::Async("ReadAddressPointNames", loading.workers,
                   [newest = std::move(newest), loading] { ReadNames(newest, loading); });
}

void CAddressPointRectangleData::ReadPoints(const std::shared_ptr<AddressPointLoadContext>& load,
                                            const AddressPointLoading& loading)
{
    Library::FutureOfCall([&] { return load->m_pTile->GetData(); })
        .Then(
            "DeliverAddressPoints",
            [load, loading](Library::CFuture<MapReader::IAddressPointTile::Enumerator> done)
            {
                MapReader::IAddressPointTile::Enumerator points = done.GetValue();
                // The tile data is looked up again by the tile's id, not captured, because the
                // cache may have dropped it while the read ran.
                CAddressPointRectangleData* data = WantingData(*load, loading.rects);
                if (data == nullptr)
                    return;
                load->m_pPoints = std::move(points);
                // The state is left at 1; the entry in the pending list is what makes the next
                // LoadData go on to the numbers.
                data->m_vecPending.push_back(load);
            },
            loading.engine)
        .OnFailure(
            "FailAddressPoints",
            [load, loading](std::exception_ptr failure)
            {
                CAddressPointRectangleData* data = WantingData(*load, loading.rects);
                if (data != nullptr && data->CountFailedRead())
                    MORVA_LOG(Error) << "Failed to load labels for address point rectangle. "
                                     << load->m_pTile->GetArea() << " (" << Library::ErrorText(failure) << ")";
            },
            loading.engine);
}

void CAddressPointRectangleData::ReadNames(const std::shared_ptr<AddressPointLoadContext>& load,
                                           const AddressPointLoading& loading)
{
    using Names = Root::Enumerator<MapReader::IName::Ptr>;
    Library::FutureOfCall([&] { return load->m_pTile->GetNameData(load->m_pPoints); })
        .Then(
            "DeliverAddressPointNames",
            [load, loading](Library::CFuture<Names> done)
            {
                Names names = done.GetValue();
                CAddressPointRectangleData* data = WantingData(*load, loading.rects);
                if (data == nullptr)
                    return;
                // Records first, state second: state 2 stands for a complete list. A tile without
                // points gets there too, with no records.
                data->UpdateData(load->m_pPoints, names);
                data->m_nState = 2;
            },
            loading.engine)
        .OnFailure(
            "FailAddressPointNames",
            [load, loading](std::exception_ptr failure)
            {
                // The points stay read: the next frame asks for their numbers again, and no second read of the
                // points can append the same records twice.
                CAddressPointRectangleData* data = WantingData(*load, loading.rects);
                if (data != nullptr && data->CountFailedRead([&] { data->m_vecPending.push_back(load); }))
                    MORVA_LOG(Error) << "Failed to load labels address point rectangle data. "
                                     << load->m_pTile->GetArea() << " (" << Library::ErrorText(failure) << ")";
            },
            loading.engine);
}

void CAddressPointRectangleData::UpdateData(MapReader::IAddressPointTile::Enumerator& points,
                                            Root::Enumerator<MapReader::IName::Ptr>& names)
{
    if (!points)
        return;
    // Both enumerators are rewound, so that pairing starts at the first point and the first name
    // wherever earlier use left them.
    points->Reset();
    if (names)
        names->Reset();
    for (MapReader::IAddressPoint::Ptr point = points->GetNext(); point; point = points->GetNext())
    {
        // Points and names are paired by place alone. With three points and two names, two records
        // are made and the third point logs the mismatch and ends the loop.
        const MapReader::IName::Ptr name = names ? names->GetNext() : nullptr;
        if (!name)
        {
            MORVA_LOG(Error) << "Address point data/label mismatch";
            break;
        }
        m_vecAddressPoints.emplace_back(point->GetPosition(), point->GetEntryPoint(),
                                        Root::CStringHashKey(name->ToString()));
    }
}

std::vector<CAddressPointCollection>& CAddressPointRectangleData::GetAddressPoints(CAddressPointGroup& group)
{
    // Looking up an unknown view id creates an empty list, which is filled below. A list that is
    // not empty is returned as it stands, so the records must be complete before the first views
    // are built.
    std::vector<CAddressPointCollection>& views = m_mapViews[static_cast<int>(group.GetView()->GetViewId())];
    if (!views.empty())
        return views;
    views.reserve(m_vecAddressPoints.size());
    for (size_t i = 0; i < m_vecAddressPoints.size(); ++i)
        views.emplace_back(group, CVectorPtr<AddressPointData>(m_vecAddressPoints, i));
    // The new views add to what GetSize reports, so the size is brought up to date here.
    UpdateSizes();
    return views;
}

int32_t CAddressPointRectangleData::GetSize(EMemTarget target) const
{
    if (target != MtMem)
        return 0;
    // An estimate that takes the first record as typical: 200 records whose first one counts 90
    // bytes give 18000, however long the other texts are.
    size_t bytes = m_vecAddressPoints.empty() ? 0 : m_vecAddressPoints.front().GetSize() * m_vecAddressPoints.size();
    for (const auto& [id, views] : m_mapViews)
    {
        bytes += sizeof(id);
        for (const CAddressPointCollection& view : views)
            bytes += view.GetSize();
    }
    return static_cast<int32_t>(static_cast<uint32_t>(bytes));
}
}  // namespace Map
