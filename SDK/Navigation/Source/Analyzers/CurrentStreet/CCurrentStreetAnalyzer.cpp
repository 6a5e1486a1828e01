/*
 * Finds the street at the vehicle's position in three stages that run in different places.
 * PrepareParams takes a copy of the location, AnalyzerTask starts a reverse geocoding whose road
 * step runs on the common pool and whose naming step runs on the dispatcher, and Notify publishes
 * the outcome a turn later. The two steps share a small RoadOfRun object, which the first fills
 * and the second reads. The last published street is kept so that an unchanged one is not sent
 * again.
 */
#include "Navigation/Source/Analyzers/CurrentStreet/CCurrentStreetAnalyzer.h"

#include "Navigation/Source/Interface/INavigationSignals.h"
#include "Navigation/Source/Interface/NavigationServices.h"

#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"
#include "Search/Source/Search/ReverseGeocoder/ISDKReverseGeocoder.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Dispatcher/CDispatcher.h"

#include <cmath>

namespace Navigation
{
namespace
{
// A course of 90 degrees on a segment heading 270 is 180 off and counts as backward; a vehicle
// crossing at a right angle is 90 off and stays forward. The wide margin keeps bends and turns
// from swapping the house numbers.
constexpr float kBackwardDegrees = 135.0f;

// What one run's road step tells its naming step.
struct RoadOfRun
{
    // The defaults stand when the road has no geometry: forward, with the sides left as the map
    // has them.
    bool backward = false;
    MapReader::TElementType::EType elementType = MapReader::TElementType::RoadClass0;
};

CStreetInfo Named(const Search::IReverseSearchDetail& detail, const Library::LONGPOSITION& position,
                  const RoadOfRun& road)
{
    using Kind = Search::ReverseSearchResultType;
    // The map's sides follow the direction of the road's geometry, so for a vehicle driving
    // against it the numbers stored as left are on its right.
    const Root::CString right = detail.GetName(road.backward ? Kind::NumberLeft : Kind::NumberRight);
    const Root::CString left = detail.GetName(road.backward ? Kind::NumberRight : Kind::NumberLeft);
    // The constructor takes the left numbers before the right ones.
    return CStreetInfo(position, detail.GetName(Kind::CountryIso), detail.GetName(Kind::City),
                       detail.GetName(Kind::RoadNumbers), detail.GetName(Kind::BuiltUpArea),
                       detail.GetName(Kind::Street), left, right, road.elementType);
}
}  // namespace

void CCurrentStreetAnalyzer::PrepareParams(std::unique_ptr<Position::ITrajectory>&&)
{
    // Copied once for the run, so the course and the position used later come from the same fix.
    m_location = Services().position.GetLocation();
}

bool CCurrentStreetAnalyzer::TravelsBackward(const std::vector<Library::LONGPOSITION>& geometry, int32_t snapIndex,
                                             Library::Heading course)
{
    const size_t points = geometry.size();
    if (points < 2 || !course.IsValid())
        return false;
    // The segment that ends at the snap index; the first one from index 0 or below, the last one from the end on.
    size_t end = snapIndex <= 0 ? 1 : static_cast<size_t>(snapIndex);
    // With four points, a snap index of 9 is cut to 3 and gives the segment from point 2 to point
    // 3; an index of 0 gives the one from point 0 to point 1. Both ends are thus within the
    // geometry.
    if (end >= points)
        end = points - 1;
    const Library::Heading road = geometry[end - 1].GetHeading(geometry[end]);
    // A segment without a valid heading can't be compared, and the vehicle counts as travelling
    // forward.
    if (!road.IsValid())
        return false;
    // The comparison is strict: exactly 135 degrees off is still forward.
    return std::fabs(course - road) > kBackwardDegrees;
}

void CCurrentStreetAnalyzer::AnalyzerTask()
{
    const Position::CLocation snapped = m_location.m_snapped;
    if (!snapped.IsValid() || !snapped.m_course.IsValid())
    {
        // An empty street replaces the last one, so listeners don't go on showing a road that the
        // vehicle can no longer be matched to.
        Notify(CStreetInfo());
        return;
    }
    // The snapped location supplies the course, but the search starts from the raw position, and
    // that position is also the one reported with the street.
    const Library::LONGPOSITION position = m_location.m_raw.m_position.l();
    Library::CFuture<Search::IReverseSearchResult::Handle> selection =
        Services().reverseGeocoder.GetSelectionAsync(position);
    auto road = std::make_shared<RoadOfRun>();
    // Held by the naming and failure steps, so the analyzer outlives the search even if its owner
    // lets go of it meanwhile.
    const std::shared_ptr<CCurrentStreetAnalyzer> self = SharedSelf<CCurrentStreetAnalyzer>();
    // Comes before the steps are attached, since they may run on another thread at once and end
    // the run.
    Started();
    // A failure in the chain ends the run without publishing, so the last street stays in force.
    selection
        .Then(
            "CurrentStreetRoad",
            [road, course = snapped.m_course](Library::CFuture<Search::IReverseSearchResult::Handle> selected)
            {
                const Search::IReverseSearchResult::Handle result = selected.GetValue();
                // Without a road there is nothing to describe; the null detail makes the naming
                // step publish an empty street.
                if (!result || !result->GetRoadData())
                    return Library::MakeReadyFuture(Search::IReverseSearchDetail::Ptr());
                const std::shared_ptr<MapReader::IRoadExtended> data = result->GetRoadData();
                if (const std::shared_ptr<const MapReader::RoadGeometry> geometry = data->GetGeometry())
                    road->backward = TravelsBackward(*geometry, result->GetGeometrySnapIndex(), course);
                road->elementType = data->GetElementType();
                // The description is itself a future, and the naming step starts once it is there.
                // By then the direction and element type are already in the shared object.
                return result->GetDescription();
            },
            Services().commonPool)
        .Then(
            "CurrentStreetNames",
            [self, road, position](Library::CFuture<Search::IReverseSearchDetail::Ptr> described)
            {
                const Search::IReverseSearchDetail::Ptr detail = described.GetValue();
                self->Notify(detail ? Named(*detail, position, *road) : CStreetInfo());
            },
            Services().dispatcher)
        .OnFailure(
            "CurrentStreetFailed", [self](std::exception_ptr) { self->Finished(); }, Services().commonPool);
}

void CCurrentStreetAnalyzer::NotifyWithLastValue(bool reset)
{
    // A reset sends an empty street but leaves m_lastInfo alone, so a later call without reset
    // sends the real one again.
    Signals().m_currentStreetChanged.emit(reset ? CStreetInfo() : m_lastInfo);
}

void CCurrentStreetAnalyzer::Notify(const CStreetInfo& info)
{
    PublishLater("CurrentStreetPublish",
                 [this, info]
                 {
                     // Compared when the publication runs, not when it is queued, so it is
                     // measured against the street that was really sent last.
                     if (info == m_lastInfo)
                         return;
                     // Stored before the signal, so a listener that asks for the last value from
                     // within its handler gets the new street.
                     m_lastInfo = info;
                     Signals().m_currentStreetChanged.emit(info);
                 });
}
}  // namespace Navigation
