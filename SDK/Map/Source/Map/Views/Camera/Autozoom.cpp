/*
 * Brings the camera to the vehicle and then keeps choosing its distance. Start either jumps there
 * or arms a sequence of one-shot timers; the lock timer ends that sequence through CancelAutoLock,
 * which clears them all and arms the repeating timer. Each repetition, like the zoom-in step and
 * the jump, calls Update, which only asks for the trajectory; Decide runs later as its
 * continuation and moves the camera. The timer identifiers tell the phase: zero means not armed,
 * and m_nZoomTimer serves first the zoom-in, then the repetition.
 */
#include "Map/Source/Map/Views/Camera/Autozoom.h"

#include "Map/Source/Map/Resources/AutozoomSettings.h"
#include "Map/Source/Map/Resources/C3DMapViewSettings.h"
#include "Map/Source/Map/Views/Camera/CViewCamera.h"

#include "Position/Source/PathBrowse/Creation/CTrajectoryFactory.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Dispatcher/CTimer.h"
#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cmath>

namespace Map
{
namespace
{
constexpr float kPi = 3.141592f;
constexpr float kTwoPi = 6.283184f;
// Below -80 degrees the camera looks down on a flat map: the 2D distances.
constexpr float kTilt2D = -1.3962631f;
constexpr double kNearJunction = 300.0;                 // metres
constexpr double kUrbanLookAhead = 1500.0;              // metres
constexpr double kKeepUrbanSpeed = 16.666666666666668;  // m/s: 60 km/h
constexpr double kSlowSpeed = 19.444444444444443;       // m/s: 70 km/h
constexpr double kEquator = 40075016.0;                 // metres
using Curve = AnimationProperties::Curve;

// The camera looks for a location in this order of the bundle: interpolated, snapped, raw.
const Position::CLocation& NewestValid(const Position::CLocationBundle& bundle)
{
    if (bundle.m_interpolated.IsValid())
        return bundle.m_interpolated;
    // The raw location is the last resort and is returned even when it is invalid, so a caller
    // must not take the result as valid. The reference points into the bundle and lives no longer
    // than it.
    return bundle.m_snapped.IsValid() ? bundle.m_snapped : bundle.m_raw;
}

// The comparison is strict, so a tilt of exactly kTilt2D still gets the 3D set. The reference
// points into the settings.
const AutozoomLevels& LevelsFor(const AutozoomSettings& settings, float tilt)
{
    return tilt < kTilt2D ? settings.zoomLevels2D : settings.zoomLevels3D;
}

// The target rotation of a course, within half a turn of the current rotation.
float RotationTowards(const Position::CLocation& location, float current)
{
    if (!location.m_course.IsValid())
        return current;
    float rotation = std::fmod(-location.m_course.Get() * kPi / 180.0f, kTwoPi);
    const float lower = current - kPi;
    // Shifts by whole turns into [current - pi, current + pi), so that an animation takes the
    // short way. Course 350 with current 0: -6.109 lies below -3.142, the offset -2.967 becomes
    // 3.316, and the result is 0.175, a turn of 10 degrees instead of 350.
    if (rotation < lower || rotation >= current + kPi)
    {
        float offset = std::fmod(rotation - lower, kTwoPi);
        // std::fmod keeps the sign of its first argument, so a rotation below the lower bound
        // leaves a negative offset.
        if (offset < 0.0f)
            offset += kTwoPi;
        rotation = lower + offset;
    }
    return rotation;
}
}  // namespace

// m_pSelf owns a small holder of the this pointer, not the autozoom. Decisions on their way keep
// weak references to the holder, which expire when this object is destroyed.
Autozoom::Autozoom(CViewCamera& camera, const Library::ResPtr<AutozoomSettings>& settings,
                   const Library::ResPtr<C3DMapViewSettings>& viewSettings, const AutozoomServices& services)
    : m_Camera(camera), m_Settings(settings), m_ViewSettings(viewSettings), m_Services(services),
      m_pSelf(std::make_shared<Autozoom*>(this))
{
}

Autozoom::~Autozoom()
{
    // The timer steps capture a bare this, so none may stay armed once the object is gone.
    Stop();
}

// A negative delay counts as 0. The caller must store the returned identifier, since Stop can
// cancel only what it finds in the timer fields.
uint32_t Autozoom::Arm(const char* name, int32_t delay, std::function<void()> step, bool repeat)
{
    return m_Services.timer.Schedule(name, std::max(delay, 0), std::move(step), repeat);
}

void Autozoom::Stop()
{
    // Cancels timers only: an animation the camera has already begun is not touched here. A new
    // timer field must be added to this list, or its step could outlive the object.
    for (uint32_t* timer : {&m_nZoomTimer, &m_nTranslateTimer, &m_nZoomOutTimer, &m_nLockTimer, &m_nMoveEndTimer})
    {
        if (*timer != 0)
            m_Services.timer.Cancel(*timer);
        *timer = 0;
    }
}

void Autozoom::Start(const Library::LONGRECT& area)
{
    const Position::CLocation location = m_Services.position.GetLocation().m_interpolated;
    // A second Start during the lock or the repetition would overwrite identifiers of timers still
    // armed, and Stop could no longer cancel them.
    if (m_nLockTimer != 0 || m_nZoomTimer != 0 || !location.IsValid())
        return;
    const AutozoomSettings* settings = m_Settings.Get();
    if (settings == nullptr)
        return;
    const float rotation = RotationTowards(location, m_Camera.GetRotation());
    const double distance = Library::Geometry::HaversineDistance(m_Camera.GetPosition(), location.m_position);
    const double maxDistance = settings->vehicleLockAnimationMaxDist;
    if (distance > maxDistance)
    {
        // Too far to fly: the camera jumps, and nothing is armed.
        const AnimationProperties atOnce(Curve::Linear, 0);
        Update(atOnce, nullptr);
        m_Camera.SetRotation(rotation, atOnce);
        m_Camera.SetPosition(location.m_position, atOnce);
        return;
    }
    // On the vehicle exactly with no animation distance: nothing to fly, every step at its shortest.
    const float factor = maxDistance > 0.0 ? static_cast<float>(distance / maxDistance) : 0.0f;
    // Copies, because SetDistanceFactor changes the object and the settings must keep their
    // unscaled values for the next Start.
    CameraActionProperties zoomOut = settings->zoomOut;
    CameraActionProperties translate = settings->translate;
    CameraActionProperties zoomIn = settings->zoomIn;
    for (CameraActionProperties* action : {&zoomOut, &translate, &zoomIn})
        action->SetDistanceFactor(factor);
    // The lock lasts until the latest end of the three steps, not the sum of their durations:
    // steps of 0+500, 300+900 and 1000+800 ms give 1800. The sum is made in 64 bits so that a
    // large delay plus a duration cannot overflow; it is cut to INT32_MAX when the timer is armed.
    int64_t lockEnd = 0;
    for (const CameraActionProperties* action : {&zoomOut, &translate, &zoomIn})
        lockEnd = std::max<int64_t>(lockEnd, int64_t{action->GetStartDeltaTime()} + action->GetDuration());

    const float standard = LevelsFor(*settings, m_Camera.GetStandardTilt()).standard;
    const Library::LONGPOSITION vehicle = location.m_position.l();
    // With the vehicle inside the area and the camera already at the standard distance or farther,
    // the zoom-out step is left out and its identifier stays 0.
    if (!area.IsPointInside(vehicle.lX, vehicle.lY) || standard > m_Camera.GetDistance())
        m_nZoomOutTimer = Arm(
            "AutozoomOut", zoomOut.GetStartDeltaTime(), [this, distance, standard] { ZoomOut(distance, standard); },
            false);
    const uint32_t translateDuration = translate.GetDuration();
    // The location is captured by value: the camera flies to where the vehicle was when Start was
    // called.
    m_nTranslateTimer = Arm(
        "AutozoomTranslate", translate.GetStartDeltaTime(),
        [this, location, translateDuration]
        {
            m_Camera.SetPosition(location.m_position, AnimationProperties(Curve::Decelerate, translateDuration));
            m_bMoving = true;
        },
        false);
    m_nMoveEndTimer = Arm(
        "AutozoomMoveEnd", translate.GetStartDeltaTime() + static_cast<int32_t>(factor * 100.0f),
        [this] { m_bMoving = false; }, false);
    const uint32_t zoomInDuration = zoomIn.GetDuration();
    m_nZoomTimer = Arm(
        "AutozoomIn", zoomIn.GetStartDeltaTime(),
        [this, zoomInDuration] { Update(AnimationProperties(Curve::Decelerate, zoomInDuration), nullptr); }, false);
    // While this identifier is set, IsVehicleLockActive is true and IsActive false, although
    // m_nZoomTimer is already set for the zoom-in.
    m_nLockTimer = Arm(
        "AutozoomLock", static_cast<int32_t>(std::min<int64_t>(lockEnd, INT32_MAX)), [this] { CancelAutoLock(); },
        false);
}

void Autozoom::ZoomOut(double distance, float standard)
{
    const AutozoomSettings* settings = m_Settings.Get();
    const C3DMapViewSettings* view = m_ViewSettings.Get();
    if (settings == nullptr || view == nullptr)
        return;
    // The share of the equator still to cover is taken as the share of the greatest camera
    // distance, and never less than the standard distance. About 400.75 km is a hundredth of the
    // equator, so it asks for a hundredth of that greatest distance.
    const float target = std::max(static_cast<float>(distance / kEquator * view->GetMaxCameraDistance()), standard);
    // Compared with the distance the camera is heading for, not the one it has now, so this step
    // never shortens a farther zoom under way.
    if (target > m_Camera.GetWantedDistance())
        m_Camera.SetDistance(target, AnimationProperties(Curve::Accelerate, settings->zoomOut.GetDuration()));
}

void Autozoom::CancelAutoLock()
{
    // Comes before the settings are checked, so the lock ends even when there are none. It also
    // frees m_nZoomTimer for the repeating timer.
    Stop();
    const AutozoomSettings* settings = m_Settings.Get();
    if (settings == nullptr)
        return;
    const int32_t period = settings->autoZoomIn.GetStartDeltaTime();
    // A repeating timer of no period would fire without end and the engine would never rest.
    if (period <= 0)
    {
        MORVA_LOG(Warn)
            << "Autozoom: auto_zoom_in has no start_delta_time, the distance is chosen on tilt changes only";
        return;
    }
    const uint32_t duration = settings->autoZoomIn.GetDuration();
    m_nZoomTimer = Arm(
        "Autozoom", period, [this, duration] { Update(AnimationProperties(Curve::Decelerate, duration), nullptr); },
        true);
}

AnimationId Autozoom::Update(const AnimationProperties& properties, const std::shared_ptr<float>& tilt)
{
    const Position::CLocationBundle bundle = m_Services.position.GetLocation();
    // The continuation holds the weak reference instead of this, since the trajectory may arrive
    // after the autozoom is destroyed. The bundle is copied, so the speeds judged are those of the
    // moment of the request.
    const std::weak_ptr<Autozoom*> self = m_pSelf;
    m_Services.trajectories.Create(Position::Trajectory::Policy::Incremental, bundle)
        .Then(
            "Autozoom",
            [self, properties, tilt, bundle](Library::CFuture<std::unique_ptr<Position::ITrajectory>> found)
            {
                // Locking keeps the holder alive, not the autozoom; this relies on destruction and
                // continuations sharing the dispatcher thread.
                const std::shared_ptr<Autozoom*> alive = self.lock();
                if (!alive)
                    return;
                const std::unique_ptr<Position::ITrajectory> trajectory = found.GetValue();
                // Without a trajectory or a road the place counts as not urban.
                const Position::ITrajectory::Road road = trajectory ? trajectory->CurrentRoad() : nullptr;
                const bool urbanNow = road != nullptr && road->GetAttribute().GetAttribute(MapReader::Urban) != 0;
                (*alive)->Decide(properties, tilt, urbanNow, NewestValid(bundle).m_speed.value(),
                                 bundle.m_raw.m_speed.value());
            },
            m_Services.dispatcher);
    return 0;
}

void Autozoom::Decide(const AnimationProperties& properties, const std::shared_ptr<float>& tilt, bool urbanNow,
                      double speedNow, double rawSpeed)
{
    const AutozoomSettings* settings = m_Settings.Get();
    if (settings == nullptr)
        return;
    const auto [change, junction] = DistanceToNextJunction();
    // At 60 km/h or more with a change of built-up area close ahead, the earlier m_bUrban stays,
    // so that the distance does not switch back and forth around a town's edge. Slower, or with no
    // change ahead, the current road decides.
    if (!(speedNow >= kKeepUrbanSpeed && change))
        m_bUrban = urbanNow;
    const bool slow = m_bUrban || rawSpeed <= kSlowSpeed;
    // The lower bound shuts out the -1 and 0 that stand for a missing route or route element;
    // exactly 300 m is not near.
    const bool near = junction > 0.0 && junction < kNearJunction;
    const float cameraTilt = tilt ? *tilt : m_Camera.GetStandardTilt();
    const AutozoomLevels& levels = LevelsFor(*settings, cameraTilt);
    // The junction wins over speed and town. At 250 m the junction level applies at any speed; at
    // 900 m and 100 km/h outside town it is the panorama, and at 900 m in town the standard.
    const float distance = near ? levels.junction : slow ? levels.standard : levels.panorama;
    if (tilt)
        m_Camera.SetTiltWithZoom(*tilt, distance, properties);
    else
        m_Camera.SetDistance(distance, AnimationProperties(properties.m_eCurve, properties.m_dwDuration, false));
}

// One walk along the route answers two questions: searching is true until a part with a junction
// is found, open until the built-up state changes or the look-ahead is used up. With 200 m left in
// an urban part without junction, then 400 m urban with one, then a rural part, the result is
// {true, 600}.
std::pair<bool, double> Autozoom::DistanceToNextJunction() const
{
    const std::shared_ptr<Routing::CRouteTrace> trace = m_Services.position.GetCurrentRouteTrace();
    if (!trace)
        return {false, -1.0};
    const Routing::CWPPartElementInterface* element = trace->GetCurrentPart();
    if (element == nullptr)
        return {false, 0.0};
    double junction = trace->GetDistanceToPartEnd();
    bool searching = element->GetJunctionIndex() == Routing::CWPPartElementInterface::kNoJunction;
    const bool urban = element->IsUrban();
    double same = junction;
    bool open = true;
    // The flags are tested before NextPart, so the trace is not moved on once both answers are
    // known.
    while ((searching || open) && trace->NextPart())
    {
        element = trace->GetCurrentPart();
        if (element == nullptr)
            break;
        if (searching)
        {
            // The length is added before the test because the distance runs to the end of the part
            // that has the junction.
            junction += element->GetLength();
            searching = element->GetJunctionIndex() == Routing::CWPPartElementInterface::kNoJunction;
        }
        if (open)
        {
            if (element->IsUrban() == urban)
            {
                same += element->GetLength();
                open = same <= kUrbanLookAhead;
            }
            else
            {
                open = false;
            }
        }
    }
    // open also becomes false when the look-ahead runs out, and the second test tells the two
    // apart: 1400 m and another 200 m of the same kind give 1600, so no change is reported. A
    // route that ends first leaves open true, which also means no change.
    return {!open && same <= kUrbanLookAhead, junction};
}
}  // namespace Map
