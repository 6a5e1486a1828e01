// The search and route commands: a geocoding of a text, answered by the first result's position; the compute mode's
// alternatives, vehicle and service; a route computation over waypoints of a list, or its cancelling.
#include "Core/Debug/RemoteCommands/CommandAnswers.h"
#include "Core/Debug/RemoteCommands/RemoteCommandsHelperImp.h"
#include "Core/Routing/Manager/RouteManager.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/InlineExecutor.h"
#include "Search/Source/Search/Geocoder/CSearchRequest.h"
#include "Search/Source/Search/Geocoder/CSearchResult.h"
#include "Search/Source/Search/Module/CSDKSearch.h"

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Morva::Debug
{
namespace
{
// Engine positions are in 1/100000 degree.
constexpr double kUnitsPerDegree = 100000.0;

::Search::ISDKGeocoder& EngineGeocoder()
{
    ::Context::CEngineContext* const engine = ::Context::CEngineContext::Current();
    // The exception leaves Geocode before a search starts, and CommandHandler turns it into a
    // failure answer.
    if (!engine)
        throw std::logic_error("No engine runs");
    return *engine->Search().GetGeocoder();
}

// The value of the name; nothing for a name the table does not hold.
template <typename T>
std::optional<T> Named(const std::string& name, std::initializer_list<std::pair<std::string_view, T>> table)
{
    // Names are compared exactly, case included: "car" is found, "Car" is not.
    for (const auto& [known, value] : table)
    {
        if (name == known)
            return value;
    }
    return std::nullopt;
}

// The waypoint of a list element: its last "lat:" and "lng:" numbers.
std::shared_ptr<Router::Waypoint> WaypointOf(const std::string& element, Router::EWaypointType type)
{
    // For "lat:43.7384 lng:7.4246" both texts are found and parsed as doubles, giving the position
    // 43.7384, 7.4246. A missing label or a number that does not parse leaves one of them empty,
    // and the null returned makes Calculate refuse the command.
    const std::optional<std::string> latitudeText = CoordinateAfter(element, "lat:");
    const std::optional<std::string> longitudeText = CoordinateAfter(element, "lng:");
    const std::optional<double> latitude = latitudeText ? DoubleArgument(*latitudeText) : std::nullopt;
    const std::optional<double> longitude = longitudeText ? DoubleArgument(*longitudeText) : std::nullopt;
    if (!latitude || !longitude)
        return nullptr;
    return Router::Waypoint::WaypointWithPosition(Position::GeoCoordinates(*latitude, *longitude), type, "",
                                                  Router::EWaypointStatus::Ahead);
}
}  // namespace

// The search may finish after this returns, so the page is captured at the start, while its
// command is still the current one. The continuation does not capture this and can run after the
// helper is gone.
bool RemoteCommandsHelperImp::Geocode(const Arguments& arguments)
{
    ::Search::CSearchRequest request{Root::CString(arguments[0].c_str())};
    request.SetOnline(true);
    // Answered to the page that asked, on the thread that finishes the search.
    EngineGeocoder().Search(request).Then(
        [target = AnswerTarget::OfCommand()](Library::CFuture<::Search::CGeocoderSearchResult> searched)
        {
            const ::Search::CGeocoderSearchResult result = searched.GetValue();
            // The order matters: the list must be known to hold an element before front is read,
            // and that element must be non-null before its position is. Each of these cases is
            // still answered, without a position.
            if (result.m_state != ::Search::Success || result.m_results.empty() || !result.m_results.front())
            {
                target.Send(GeocodeAnswer(std::nullopt));
                return;
            }
            // lY is the latitude and lX the longitude: 4373840 / 100000.0 gives 43.7384 and 742460
            // / 100000.0 gives 7.4246. The divisor being a double keeps the fraction.
            const Library::LONGPOSITION& position = result.m_results.front()->m_position;
            target.Send(
                GeocodeAnswer(Position::GeoCoordinates(position.lY / kUnitsPerDegree, position.lX / kUnitsPerDegree)));
        },
        Library::InlineExecutor());
    return true;
}

// Changes the stored compute mode, which the next Calculate hands to the route manager; no route
// is computed here. Turning alternatives off removes all the alternative options.
bool RemoteCommandsHelperImp::SetAlternatives(const Arguments& arguments)
{
    const std::string& value = arguments[0];
    if (value == "true" || value == "1")
        m_computeMode->AddAltertiveOption(Router::ERoutingAlternatives::AvoidLongestRoads);
    else if (value == "false" || value == "0")
        m_computeMode->RemoveAllAltertiveOptions();
    else
        return false;
    return true;
}

// An unknown name leaves the mode as it was and refuses the command.
bool RemoteCommandsHelperImp::SetMode(const Arguments& arguments)
{
    const std::optional<Router::ETransportMode> mode = Named<Router::ETransportMode>(
        arguments[0], {{"car", Router::ETransportMode::Car}, {"pedestrian", Router::ETransportMode::Pedestrian}});
    if (mode)
        m_computeMode->SetRouteComputeMode(*mode);
    return mode.has_value();
}

bool RemoteCommandsHelperImp::SetService(const Arguments& arguments)
{
    const std::optional<Router::ERoutingService> service =
        Named<Router::ERoutingService>(arguments[0], {{"morva", Router::ERoutingService::Morva},
                                                      {"auto", Router::ERoutingService::Automatic},
                                                      {"offline", Router::ERoutingService::Offline}});
    if (service)
        m_computeMode->SetRouteComputeService(*service);
    return service.has_value();
}

bool RemoteCommandsHelperImp::Calculate(const Arguments& arguments)
{
    const std::shared_ptr<Router::RouteManager> routes = Router::RouteManager::SharedRouteManager();
    // The exact text "[]" cancels and is tested before parsing, so it does not reach the route
    // manager as a calculation without waypoints.
    if (arguments[0] == "[]")
    {
        routes->CancelCalculation();
        return true;
    }
    const std::vector<std::string> elements = ListArgument(arguments[0]);
    Router::RouteManager::Waypoints waypoints;
    for (size_t i = 0; i < elements.size(); ++i)
    {
        // The type follows from the place in the list: three elements become Start, Via and End,
        // two become Start and End. The first test wins, so a single element is a Start.
        const Router::EWaypointType type = i == 0                     ? Router::EWaypointType::Start
                                           : i + 1 == elements.size() ? Router::EWaypointType::End
                                                                      : Router::EWaypointType::Via;
        std::shared_ptr<Router::Waypoint> waypoint = WaypointOf(elements[i], type);
        // One bad element refuses the whole command before a calculation is requested, so no route
        // is computed over part of the list.
        if (!waypoint)
            return false;
        waypoints.push_back(std::move(waypoint));
    }
    // Its progress and its routes reach the page through the remote control's own route notices.
    routes->CalculateRouteWithStops(waypoints, m_computeMode);
    // True means the request was handed over, not that a route was found.
    return true;
}
}  // namespace Morva::Debug
