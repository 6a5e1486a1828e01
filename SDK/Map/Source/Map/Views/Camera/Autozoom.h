#pragma once

#include "Map/Source/Map/Views/Camera/AnimationProperties.h"

#include "Renderer/Source/Resources/ResPtr.h"

#include "Library/Source/Geo/LongRect.h"

#include <cstdint>
#include <memory>
#include <utility>

class C3DMapViewSettings;

namespace Library
{
class CTimer;
class IExecutor;
}  // namespace Library

namespace Position
{
class ISDKPosition;
}  // namespace Position

namespace Position::Trajectory
{
class CTrajectoryFactory;
}  // namespace Position::Trajectory

namespace Map
{
class AutozoomSettings;
class CViewCamera;

// What the autozoom works with: the position module (the location and the route trace), the trajectories of the
// roads ahead, the engine's timer and the dispatcher its continuations run on. Each must outlive the autozoom.
struct AutozoomServices
{
    Position::ISDKPosition& position;
    Position::Trajectory::CTrajectoryFactory& trajectories;
    Library::CTimer& timer;
    Library::IExecutor& dispatcher;
};

// The camera distance while the camera follows the vehicle with autozoom. Started, it first brings the camera to the
// vehicle in a timed sequence, the vehicle lock: zoom out when the vehicle is off the view or the camera too near,
// move to the vehicle, zoom in, each step's delay and duration scaled by how far the camera has to go; then, on a
// repeating timer and whenever the tilt changes, it chooses the distance of the situation: near a junction of the
// route (within 300 m), in town or slow (70 km/h or less), or fast on open road; one set of distances for a camera
// tilted below -80 degrees, one for any other.
//
//   Map::Autozoom autozoom(camera, settings, viewSettings, services);
//   autozoom.Start(view.GetMaxVisibleArea());   // the camera, when it starts following with autozoom
//   autozoom.Stop();                            // when it leaves that mode
//
// Everything runs on the dispatcher thread: the camera's calls, the timers' callbacks and the continuation of each
// decision; Stop, and so destruction, cancels every timer, and a decision still on its way finds the autozoom gone.
class Autozoom
{
public:
    Autozoom(CViewCamera& camera, const Library::ResPtr<AutozoomSettings>& settings,
             const Library::ResPtr<C3DMapViewSettings>& viewSettings, const AutozoomServices& services);
    ~Autozoom();
    Autozoom(const Autozoom&) = delete;
    Autozoom& operator=(const Autozoom&) = delete;

    // Nothing while locked or active, nor without a valid location.
    void Start(const Library::LONGRECT& area);
    void Stop();
    // Starts the decision (its animation starts when the trajectory is known); always 0.
    AnimationId Update(const AnimationProperties& properties, const std::shared_ptr<float>& tilt);
    // Ends the vehicle lock and starts the repeating autozoom.
    void CancelAutoLock();
    // Whether the built-up area changes within 1500 m ahead on the route, and the metres to the next junction of the
    // route (to its end when none follows; -1 without a route, 0 without a route element).
    std::pair<bool, double> DistanceToNextJunction() const;

    bool IsVehicleLockActive() const { return m_nLockTimer != 0; }
    bool IsActive() const { return !IsVehicleLockActive() && m_nZoomTimer != 0; }
    bool IsMoving() const { return m_bMoving; }
    bool IsUrban() const { return m_bUrban; }

private:
    void ZoomOut(double distance, float standard);
    void Decide(const AnimationProperties& properties, const std::shared_ptr<float>& tilt, bool urbanNow,
                double speedNow, double rawSpeed);
    uint32_t Arm(const char* name, int32_t delay, std::function<void()> step, bool repeat);

    CViewCamera& m_Camera;
    Library::ResPtr<AutozoomSettings> m_Settings;
    Library::ResPtr<C3DMapViewSettings> m_ViewSettings;
    AutozoomServices m_Services;
    uint32_t m_nZoomTimer = 0;
    uint32_t m_nTranslateTimer = 0;
    uint32_t m_nZoomOutTimer = 0;
    uint32_t m_nLockTimer = 0;
    uint32_t m_nMoveEndTimer = 0;
    bool m_bUrban = false;
    bool m_bMoving = false;
    // Held weakly by the decisions on their way: gone with the autozoom.
    std::shared_ptr<Autozoom*> m_pSelf;
};
}  // namespace Map
