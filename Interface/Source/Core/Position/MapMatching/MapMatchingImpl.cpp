/*
 * Matches a recorded track: public coordinates become an engine track, the engine's trace matching
 * runs with the facade's pool, and the stretches found are turned back into public values for the
 * completion. Requests share one cached facade, which RunningFacade makes on demand and
 * MapsWillRelease drops. The lock guards only that pointer; a request works with its own
 * reference, not with the member.
 */
#include "Core/Position/MapMatching/MapMatchingImpl.h"

#include "Core/Position/GeoCoordinatesFactory.h"
#include "Core/Position/MapMatching/NoneOnFailure.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Position/Source/Position/MapMatching/Facade/FacadeImpl.h"
#include "Position/Source/Position/MapMatching/Trace/TraceMatching.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Search/Source/Search/Module/CSDKSearch.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

namespace Morva::Position
{
namespace
{
using ::Position::MapMatching::FacadeImpl;

// Multiplied in 32 bits: stamp 4294967 gives 4294967000 and stamp 4294968 wraps to 704, yet their
// unsigned difference is still 1000 ms.
constexpr uint32_t kMillisecondsPerSecond = 1000;

// The id as serialized bytes, the form FindMissingRoads deserializes, so a matched road can be
// passed back to it as it is.
ObjectId PublicId(const MapReader::CObjectId& id)
{
    return ObjectId(id.Serialize().GetBytes());
}

GeoCoordinates CoordinatesOf(const Library::LONGPOSITION& position)
{
    GeoCoordinates coordinates;
    GeoCoordinatesFactory::GetFromLONGPOSITION(coordinates, position);
    return coordinates;
}

::Position::MapMatching::Filter::MatchParameters TrackOf(const std::vector<GeoCoordinates>& coordinates,
                                                         const std::vector<unsigned int>& timestamps,
                                                         const std::vector<double>& accuracies)
{
    // Both lengths are checked before anything is converted: three coordinates go with no stamps
    // or three, and two stamps throw.
    if (!timestamps.empty() && timestamps.size() != coordinates.size())
        throw std::invalid_argument("map matching: one time stamp per coordinate, or none");
    if (!accuracies.empty() && accuracies.size() != coordinates.size())
        throw std::invalid_argument("map matching: one accuracy per coordinate, or none");
    ::Position::MapMatching::Filter::MatchParameters track;
    // A coordinate that is not valid still gets its entry, since leaving it out would shift the
    // indices of the points after it.
    for (const GeoCoordinates& point : coordinates)
        GeoCoordinatesFactory::DOUBLEPOSITIONFromGeo(track.coordinates.emplace_back(), point);
    for (const double metres : accuracies)
        track.accuracies.emplace_back(metres);
    // The engine counts milliseconds in 32 bits, as their differences only matter: wrapping is harmless.
    for (const unsigned int seconds : timestamps)
        track.timeStamps.push_back(
            Library::Timestamp::Runtime_t::FromNumber(static_cast<uint32_t>(seconds) * kMillisecondsPerSecond));
    return track;
}

std::vector<SubMatching> PublicStretches(const ::Position::MapMatching::TraceMatchings& matched)
{
    std::vector<SubMatching> stretches;
    for (const auto& engine : matched)
    {
        SubMatching& stretch = stretches.emplace_back();
        // Filled in the field order of MatchedRoad. The last two fields have the same type, so
        // swapping them would compile and mix up track point and road point.
        for (const FacadeImpl::Candidate& node : engine.nodes)
            stretch.roads.push_back({PublicId(node->GetRoadData()->GetId()),
                                     CoordinatesOf(node->GetReferencedPosition()), CoordinatesOf(node->GetPosition())});
        stretch.indices.assign(engine.indices.begin(), engine.indices.end());
        stretch.alternatives.assign(engine.alternatives.begin(), engine.alternatives.end());
        stretch.confidence = engine.confidence;
    }
    return stretches;
}
}  // namespace

MapMatchingImpl::MapMatchingImpl() = default;

MapMatchingImpl::~MapMatchingImpl()
{
    // Done while the lock and the facade still exist, as MapsWillRelease uses both.
    disconnect_all();
}

// Asks for the running engine first, so that without one the call throws even if a facade is still
// cached.
std::shared_ptr<FacadeImpl> MapMatchingImpl::RunningFacade()
{
    const ::Context::CEngineContext& engine = ::Context::CEngineContext::Running();
    {
        const std::lock_guard lock(m_lock);
        // The pointer alone is not enough: a stopped engine takes the connection along, so a
        // facade without a connection belongs to an engine that is gone and is rebuilt.
        if (m_facade && is_connected())
            return m_facade;
    }
    // Connected outside the lock, which the maps' signal takes when it calls MapsWillRelease.
    auto facade = std::make_shared<FacadeImpl>(::Position::MapMatching::FacadeMapAccess::Over(
        *engine.Search().GetReverseGeocoder(), engine.MapReader(), engine.CommonPool()));
    // The old connection goes first, so that rebuilding the facade does not pile up connections.
    disconnect_all();
    engine.MapSignals().MapsWillRelease.connect(this, &MapMatchingImpl::MapsWillRelease);
    const std::lock_guard lock(m_lock);
    m_facade = facade;
    return facade;
}

void MapMatchingImpl::MapsWillRelease(const MapReader::MapList& /*maps*/)
{
    // Declared before the lock: the facade, and the candidates its caches hold, go after it.
    std::shared_ptr<FacadeImpl> released;
    const std::lock_guard lock(m_lock);
    // Leaves the member empty, which makes the next request build a new facade.
    released.swap(m_facade);
}

void MapMatchingImpl::Match(const std::vector<GeoCoordinates>& coordinates, const std::vector<unsigned int>& timestamps,
                            const std::vector<double>& accuracies, MatchCompletion completion)
{
    std::shared_ptr<FacadeImpl> facade = RunningFacade();
    // Fetched before the facade is moved away in the next statement.
    Library::IExecutor& pool = facade->Pool();
    // TrackOf runs here, on the caller's thread, so a wrong length throws out of Match and the
    // completion is not called. NoneOnFailure stands before the last step, which therefore gets an
    // empty result for a failed match and calls the completion with an empty list.
    NoneOnFailure(::Position::MapMatching::MatchTrace(std::move(facade), TrackOf(coordinates, timestamps, accuracies)),
                  "Trace matching", pool)
        .Then(
            "Trace matching result",
            [completion = std::move(completion)](Library::CFuture<::Position::MapMatching::TraceMatchings> matched)
            { completion(PublicStretches(matched.GetValue())); },
            pool);
}
}  // namespace Morva::Position
