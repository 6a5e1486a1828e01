/*
 * Answers road queries by checking them, trying the cache and handing the search to
 * FindRoadsAround. A single-road selection is a roads search with a fixed query, followed by a
 * choice among its results that is stored in the cache. Searches need the reader set by
 * Initialize; map releases and Deinitialize empty the cache. Bad input and missing initialisation
 * come back as failed futures, not as exceptions.
 */
#include "Search/Source/Search/ReverseGeocoder/CSelectionManager.h"

#include "Search/Source/Search/ReverseGeocoder/Internal/RoadsAround.h"
#include "Search/Source/Search/ReverseGeocoder/SelectionRanking.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Search
{
namespace
{
// Radii are kept between these (metres): the largest is half the earth's circumference, so that a doubling
// radius reaches any limit within 25 steps.
constexpr double kSmallestRadius = 1.0;
// From 1 m, 24 doublings give 16,777,216 m and the 25th passes this bound.
constexpr double kLargestRadius = 20037509.0;

// The query with its radii kept between the bounds; a failure for a radius that is no positive number of metres
// and for a limit that is not a number or infinite. A negative limit stays: it never widens.
ISDKReverseGeocoder::SelectionsQuery Bounded(ISDKReverseGeocoder::SelectionsQuery query)
{
    // The test for finite values also catches a NaN, which a comparison with 0 alone would let
    // through.
    if (!std::isfinite(query.m_radius) || query.m_radius <= 0.0)
        throw std::invalid_argument("the radius of a roads search must be a positive number of metres, not " +
                                    std::to_string(query.m_radius));
    if (!std::isfinite(query.m_maxRadius))
        throw std::invalid_argument("the widest radius of a roads search must be a number of metres, not " +
                                    std::to_string(query.m_maxRadius));
    // A radius of 0.3 m becomes 1 m here, and a limit of 0 becomes 1 m below, while a limit of -1
    // is left alone.
    query.m_radius = std::clamp(query.m_radius, kSmallestRadius, kLargestRadius);
    if (query.m_maxRadius >= 0.0)
        query.m_maxRadius = std::clamp(query.m_maxRadius, kSmallestRadius, kLargestRadius);
    return query;
}

// The single-road selection: every road of the nearest 500 m, one step.
ISDKReverseGeocoder::SelectionsQuery SingleRoadQuery(const MapReader::CObjectId& objectId)
{
    ISDKReverseGeocoder::SelectionsQuery query;
    // With a preferred road every road in the radius must stay in the list. If the nearest road is
    // 5 m away and the preferred one 25 m, the preferred one may still win, yet the shorter list
    // would leave it out when it is visited second.
    query.m_bKeepAllInRadius = !objectId.IsEmpty();
    return query;
}
}  // namespace

CSelectionManager::CSelectionManager(MapReader::IMapManager& manager, Library::IExecutor& pool,
                                     MapReader::CompactGraphs* graphs)
    : m_manager(manager), m_pool(pool), m_pGraphs(graphs)
{
}

CSelectionManager::~CSelectionManager()
{
    // Disconnects while the members still exist: a release signal arriving later would reach
    // OnMapChange, which uses the cache pointer.
    disconnect_all();
}

void CSelectionManager::Initialize(MapReader::ISDKMapReader& reader)
{
    m_pReader = &reader;
    // Both signals are needed. A selection started between them carries the generation after the
    // first clear and may still hold a road of a map being released; the second clear ends that
    // generation too.
    m_manager.m_signals.MapsWillRelease.connect(this, &CSelectionManager::OnMapChange);
    m_manager.m_signals.MapsDidRelease.connect(this, &CSelectionManager::OnMapChange);
}

void CSelectionManager::Deinitialize()
{
    disconnect_all();
    m_pReader = nullptr;
    // Cleared after the reader is reset. A selection that still got the reader made its cache
    // lookup before that, so it carries an older generation and its store is ignored.
    m_pSelectionCache->ClearCache();
}

void CSelectionManager::OnMapChange(const MapReader::MapList&)
{
    m_pSelectionCache->ClearCache();
}

Library::CFuture<IReverseSearchResult::Handle> CSelectionManager::CreateSelectionTask(const Library::LONGPOSITION& position,
                                                                                     const MapReader::CObjectId& objectId)
{
    // Comes before the id is looked at, so an invalid position gives an empty handle even with an
    // invalid id.
    if (!position.IsValid())
        return Library::MakeReadyFuture(IReverseSearchResult::Handle());
    CSelectionCache::Lookup cached;
    // Get throws for an invalid id; the caller receives that through the future like any other
    // failure.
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
    // The continuation captures the cache's shared pointer and not this, since it may run after
    // the manager is destroyed.
    return CreateSelectionsTask(position, SingleRoadQuery(objectId))
        .Then(
            "StoreSelection",
            [cache = m_pSelectionCache, position, objectId, generation = cached.m_nGeneration](
                Library::CFuture<Handles> found)
            {
                // Rethrows the failure of a search, so that a failed one is passed on and never
                // cached.
                const Handles all = found.GetValue();
                const RankedSelections ranked(all.begin(), all.end());
                IReverseSearchResult::Handle chosen = TopMostSelection(ranked, objectId);
                // Set ignores an empty handle, so a position without a road is searched again on
                // each query.
                cache->Set(position, objectId, generation, chosen);
                return chosen;
            },
            m_pool);
}

Library::CFuture<CSelectionManager::Handles>
CSelectionManager::CreateSelectionsTask(const Library::LONGPOSITION& position,
                                        const ISDKReverseGeocoder::SelectionsQuery& query)
{
    ISDKReverseGeocoder::SelectionsQuery bounded;
    // The radii are checked before the position: a bad radius fails the future even where the
    // position is invalid.
    try
    {
        bounded = Bounded(query);
    }
    catch (...)
    {
        return Library::MakeExceptionalFuture<Handles>(std::current_exception());
    }
    if (!position.IsValid())
        return Library::MakeReadyFuture(Handles());
    // Read once into a local, because Deinitialize on another thread may reset the member between
    // the check and the use.
    MapReader::ISDKMapReader* reader = m_pReader;
    if (reader == nullptr)
        return Library::MakeExceptionalFuture<Handles>(
            std::make_exception_ptr(std::logic_error("the reverse geocoder is not initialised")));
    return FindRoadsAround(m_manager, *reader, m_pGraphs, m_pool, position, bounded, bounded.m_radius);
}
}  // namespace Search
