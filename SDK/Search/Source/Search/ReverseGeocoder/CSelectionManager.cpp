#include "Search/Source/Search/ReverseGeocoder/CSelectionManager.h"

#include "Search/Source/Search/ReverseGeocoder/Internal/RoadsAround.h"
#include "Search/Source/Search/ReverseGeocoder/SelectionRanking.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"

#include <stdexcept>

namespace Search
{
namespace
{
// The single-road selection: every road of the nearest 500 m, one step.
ISDKReverseGeocoder::SelectionsQuery SingleRoadQuery(const MapReader::CObjectId& objectId)
{
    ISDKReverseGeocoder::SelectionsQuery query;
    query.m_bKeepAllInRadius = !objectId.IsEmpty();
    return query;
}
}  // namespace

CSelectionManager::CSelectionManager(MapReader::IMapManager& manager) : m_manager(manager)
{
}

CSelectionManager::~CSelectionManager()
{
    disconnect_all();
}

void CSelectionManager::Initialize(MapReader::ISDKMapReader& reader)
{
    m_pReader = &reader;
    m_manager.m_signals.MapsWillRelease.connect(this, &CSelectionManager::OnMapChange);
    m_manager.m_signals.MapsDidRelease.connect(this, &CSelectionManager::OnMapChange);
}

void CSelectionManager::Deinitialize()
{
    disconnect_all();
    m_pReader = nullptr;
    m_pSelectionCache->ClearCache();
}

void CSelectionManager::OnMapChange(const MapReader::MapList&)
{
    m_pSelectionCache->ClearCache();
}

Library::CFuture<IReverseSearchResult::Handle> CSelectionManager::CreateSelectionTask(const Library::LONGPOSITION& position,
                                                                                     const MapReader::CObjectId& objectId)
{
    if (!position.IsValid())
        return Library::MakeReadyFuture(IReverseSearchResult::Handle());
    CSelectionCache::Lookup cached;
    try
    {
        cached = m_pSelectionCache->Get(position, objectId);
    }
    catch (...)
    {
        return Library::MakeExceptionalFuture<IReverseSearchResult::Handle>(std::current_exception());
    }
    if (cached.m_result)
        return Library::MakeReadyFuture(std::move(cached.m_result));
    return CreateSelectionsTask(position, SingleRoadQuery(objectId))
        .Then(
            "StoreSelection",
            [cache = m_pSelectionCache, position, objectId, generation = cached.m_nGeneration](
                Library::CFuture<Handles> found)
            {
                const Handles all = found.GetValue();
                const RankedSelections ranked(all.begin(), all.end());
                IReverseSearchResult::Handle chosen = TopMostSelection(ranked, objectId);
                cache->Set(position, objectId, generation, chosen);
                return chosen;
            },
            Library::CThreadPoolManager::CommonThreadPool());
}

Library::CFuture<CSelectionManager::Handles>
CSelectionManager::CreateSelectionsTask(const Library::LONGPOSITION& position,
                                        const ISDKReverseGeocoder::SelectionsQuery& query)
{
    if (!position.IsValid())
        return Library::MakeReadyFuture(Handles());
    MapReader::ISDKMapReader* reader = m_pReader;
    if (reader == nullptr)
        return Library::MakeExceptionalFuture<Handles>(
            std::make_exception_ptr(std::logic_error("the reverse geocoder is not initialised")));
    return FindRoadsAround(m_manager, *reader, position, query, query.m_radius);
}
}  // namespace Search
