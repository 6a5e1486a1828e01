/*
 * Answers a reverse geocoding request by asking the engine for the road at a coordinate, then for
 * that road's description, and emits the merged result as a signal on the main thread. Search
 * posts Start to the engine's dispatcher; Start chains two continuations there that share one
 * Request, the first filling in what the road itself knows, the second the texts. Their order
 * matters, because the side of the road found in the first picks the house number in the second.
 * No road, no description and a failure all reach Answer with an empty list, the failure being
 * logged first.
 */
#include "Core/Search/Internal/ReverseGeocoderImpl.h"

#include "Core/Position/GeoCoordinatesFactory.h"
#include "Core/Private/CountryCodes/IsoConversion.h"
#include "Core/Private/UIThreadDispatcherServiceLocator.h"
#include "Core/Search/Internal/EngineSearch.h"
#include "Core/Search/Internal/RoadSide.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Dispatcher/CDispatchedHandler.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Root/Source/Log/Log.h"
#include "Search/Source/Search/ReverseGeocoder/ISDKReverseGeocoder.h"

#include <exception>
#include <memory>
#include <sstream>
#include <utility>

namespace Morva::Search
{
namespace
{
using Position::GeoCoordinates;

// Called from the engine thread, from the pool and, when no engine runs, from the caller's own
// thread, so it hands the emission over instead of emitting itself. The closure owns its
// coordinate and list, because the caller's may be gone by the time it runs.
void Answer(const GeoCoordinates& coordinate, ReverseSearchResults results)
{
    if (const std::shared_ptr<IUIThreadDispatcher> dispatcher = UIThreadDispatcherServiceLocator::Shared())
        dispatcher->Dispatch(
            [coordinate, results = std::move(results)]
            { ReverseGeocoder::SharedReverseGeocoder()->ReverseSearchCompleted.emit(coordinate, results); });
}

// Degrees as a stream prints them by default, six significant digits: "12.3457 7.5".
void LogFailure(const GeoCoordinates& coordinate)
{
    std::ostringstream degrees;
    degrees << coordinate.latitude << ' ' << coordinate.longitude;
    MORVA_LOG(Error) << "Reverse geocoding failed at coordinate " << degrees.str();
}

// What the road continuation leaves for the description's: the result filled so far and the side of the road.
struct Request
{
    GeoCoordinates coordinate;
    std::shared_ptr<ReverseSearchResult> result = std::make_shared<ReverseSearchResult>();
    // Stays false, meaning the right side, when the road has no data or no geometry.
    bool left = false;
};

// What is set here reaches receivers only if a description follows; otherwise the second
// continuation drops the result.
void FillFromRoad(Request& request, const ::Search::IReverseSearchResult& road)
{
    ReverseSearchResult& result = *request.result;
    // The cast drops the fraction: 37.8 becomes 37.
    result.distance = static_cast<int32_t>(road.GetDistance());
    result.coordinate = request.coordinate;
    result.boundingBox = Position::GeoBoundingBox(request.coordinate, request.coordinate);
    // Without road data the id and the time zone keep their defaults, but the description is still
    // asked for.
    const std::shared_ptr<MapReader::IRoadExtended> data = road.GetRoadData();
    if (!data)
        return;
    result.objectId.bytes = data->GetId().Serialize().GetBytes();
    result.timezone = static_cast<int32_t>(data->GetTimeZone());
    if (const std::shared_ptr<const MapReader::RoadGeometry> geometry = data->GetGeometry())
        request.left =
            LiesLeftOfRoad(*geometry, road.GetGeometrySnapIndex(), road.GetPosition(), road.GetReferencedPosition());
}

void FillFromDescription(ReverseSearchResult& result, const ::Search::IReverseSearchDetail& detail, bool left)
{
    // An empty name skips the ISO conversion and leaves countryIso empty, like any other missing
    // text.
    const Root::CString country = detail.GetName(::Search::CountryIso);
    if (!country.IsEmpty())
        result.countryIso = TypeLinkerTempl<Library::CIso, std::string>()(Library::CIso(country.GetBuffer()));
    result.street = detail.GetName(::Search::Street).GetBuffer();
    result.builtUpArea = detail.GetName(::Search::BuiltUpArea).GetBuffer();
    result.city = detail.GetName(::Search::City).GetBuffer();
    result.roadNumbers = detail.GetName(::Search::RoadNumbers).GetBuffer();
    result.houseNumber = detail.GetName(left ? ::Search::NumberLeft : ::Search::NumberRight).GetBuffer();
}

void Start(const GeoCoordinates& coordinate, Library::CDispatcher& engine, Library::IExecutor& pool)
{
    Library::LONGPOSITION position;
    Position::GeoCoordinatesFactory::LONGPOSITIONFromGeo(position, coordinate);
    auto request = std::make_shared<Request>();
    request->coordinate = coordinate;
    // EngineSearch is called inside the future, so its std::logic_error, thrown if the engine has
    // gone since Search looked, ends in OnFailure like an engine failure.
    Library::FutureOfCall([&position] { return EngineSearch().GetReverseGeocoder()->GetSelectionAsync(position); })
        .Then(
            [request](Library::CFuture<::Search::IReverseSearchResult::Handle> found)
            {
                const ::Search::IReverseSearchResult::Handle road = found.GetValue();
                // The ready future with a null detail matches the return type of GetDescription
                // and lets the next continuation answer with the empty list.
                if (!road)
                    return Library::MakeReadyFuture(::Search::IReverseSearchDetail::Ptr());
                FillFromRoad(*request, *road);
                return road->GetDescription();
            },
            engine)
        .Then(
            [request](Library::CFuture<::Search::IReverseSearchDetail::Ptr> described)
            {
                const ::Search::IReverseSearchDetail::Ptr detail = described.GetValue();
                ReverseSearchResults results;
                if (detail)
                {
                    FillFromDescription(*request->result, *detail, request->left);
                    results.push_back(request->result);
                }
                // Kept as the last step: if something above throws, such as the country
                // conversion, nothing has been dispatched yet and the failure handler gives the
                // only answer.
                Answer(request->coordinate, std::move(results));
            },
            engine)
        .OnFailure(
            [coordinate](std::exception_ptr)
            {
                LogFailure(coordinate);
                Answer(coordinate, {});
            },
            pool);
}
}  // namespace

// The language runs the static's initialization once even when several threads make the first
// call. Receivers connect to this instance, so Answer has to emit on the same one.
ReverseGeocoder* ReverseGeocoder::SharedReverseGeocoder()
{
    static ReverseGeocoderImpl instance;
    return &instance;
}

// Without a running engine there is nothing to ask: the request fails as an engine failure does.
void ReverseGeocoderImpl::Search(const GeoCoordinates& coordinate)
{
    Context::CEngineContext* const engine = Context::CEngineContext::Current();
    if (!engine)
    {
        LogFailure(coordinate);
        Answer(coordinate, {});
        return;
    }
    Library::CDispatcher& dispatcher = engine->Dispatcher();
    Library::IExecutor& pool = engine->CommonPool();
    dispatcher.RunAsync(Library::CDispatchedHandler::Create(nullptr, [coordinate, &dispatcher, &pool]
                                                            { Start(coordinate, dispatcher, pool); }));
}
}  // namespace Morva::Search
