#pragma once

#include "Navigation/Source/Analyzers/Results/CTurnInfo.h"

#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Position/Source/Position/Location/CLocationBundle.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Library
{
class IExecutor;
}  // namespace Library

namespace Routing
{
class CRouteTrace;
}  // namespace Routing

namespace Navigation
{
// The next dangerous turn on the road ahead: a bend the vehicle, at the speed of its fix, would enter faster than
// its curvature allows under the friction coefficient, by at least a tolerance, within 15 s of driving (8 s up to
// 60 km/h). The bend the vehicle is already in is joined from a search backwards and one forwards; ramps,
// roundabouts, carriageway merges, U-turns, motorway geometry artefacts and urban streets are left out. The friction
// is learned from how the driver takes bends and kept in the setting NavigationDangerTurnFriction.
//
// Lengths between two positions (turn parts, radii) are in the 1e-5 degree units of the positions, without a
// latitude correction; distances along the trajectory are metres; angles degrees.
//
//   CDangerTurnTask::CreateTask(pool, trajectory, trajectory->Clone(), trace, bundle)
//       .Then("Show", [](Library::CFuture<CTurnInfo> turn) { Show(turn.GetValue()); }, dispatcher);
class CDangerTurnTask
{
public:
    using Trajectory = std::shared_ptr<Position::ITrajectory>;

    static constexpr double kDefaultFriction = 0.23;
    // What a tyre on a road can hold sideways: from black ice to dry asphalt. Stored texts and learned values stay
    // inside; an observation outside teaches nothing.
    static constexpr double kLowestFriction = 0.05;
    static constexpr double kHighestFriction = 1.0;

    // Searches on the pool; the result is empty when no dangerous turn lies ahead, and its speed is the recommended
    // one when it is found. trajectory and clone are two objects over the same path, moved by the search.
    static Library::CFuture<CTurnInfo> CreateTask(Library::IExecutor& pool, Trajectory trajectory, Trajectory clone,
                                                  std::shared_ptr<Routing::CRouteTrace> routeTrace,
                                                  const Position::CLocationBundle& location);

    // Reads the stored friction.
    CDangerTurnTask(Trajectory trajectory, Trajectory clone, std::shared_ptr<Routing::CRouteTrace> routeTrace,
                    const Position::CLocationBundle& location);

    // The stored text as a friction: a whole finite number, held inside the range; the default for anything else.
    static double ReadFriction(const Root::CString& text);

    bool GetDangerTurnInAdvance(CTurnInfo& turn);
    bool ComputeDangerTurn(const Trajectory& trajectory, const Trajectory& clone, CTurnInfo& turn,
                           const Library::LONGPOSITION& vehiclePosition);
    // The turn from the cursor on, stepping forwards or backwards; false when fewer than three points follow or two
    // of the first three are equal.
    bool GetNextTurn(const Trajectory& trajectory, CTurnInfo& turn, bool forward);
    // The bend through the vehicle from the turn ahead and the one behind it (seen backwards).
    bool MergeTurns(const CTurnInfo& ahead, const CTurnInfo& behind, CTurnInfo& out) const;

    bool IsUrban(const Trajectory& trajectory) const;
    bool IsTurnOnRoundabout(const Trajectory& trajectory) const;
    bool IsTurnOnRoadMerge(const CTurnInfo& turn, const Trajectory& trajectory);
    bool IsTurnOnRampMerge(const CTurnInfo& turn, const Trajectory& trajectory);
    bool IsTurnOnRamp(const CTurnInfo& turn, const Trajectory& trajectory);
    bool IsTurnOnHighwayGeometryBug(const CTurnInfo& turn, const Trajectory& trajectory) const;
    bool IsUTurn(const CTurnInfo& turn, const Trajectory& trajectory);

    // Seconds: 15 above 60 km/h, else 8.
    unsigned int GetEarlyWarningTime() const;
    // The deviation at b from the line a-b (degrees, 0 straight on) and its side: right where it turns clockwise.
    static float GetLinesAngle(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b,
                               const Library::LONGPOSITION& c, CTurnInfo::EDirection& direction);
    double GetTurnRadius(const CTurnInfo& turn) const;
    double GetMaxSpeedForTurn(const CTurnInfo& turn) const;
    // m/s: 20 km/h up to 17.5 degrees, falling as 350 / angle km/h to 5 km/h from 70 degrees.
    static double GetMaxSpeedTolerance(const CTurnInfo& turn);
    bool IsTurnDangerous(const CTurnInfo& turn) const;
    bool IsInTurn(const CTurnInfo& turn, const Library::LONGPOSITION& position) const;
    // The friction the vehicle's speed needs in the turn; 0 for a radius of 0.
    double GetFriction(const CTurnInfo& turn) const;
    // 0 at the far edge of the warning window, 100 at the turn.
    int GetDangerCoeficient(const CTurnInfo& turn) const;
    // m/s of the road at the trajectory's cursor; 0 without a road or a limit.
    double GetCurrentSpeedRestriction() const;
    static uint32_t GetAttribute(const Trajectory& trajectory, int attribute);

    // Learns from the vehicle taking the turn, unless its fix is simulated, and stores the new value.
    void UpdateFriction(const CTurnInfo& turn);
    void CheckPoint(const Trajectory& trajectory);
    void Reset(const Trajectory& trajectory);
    void PrintTurn(const CTurnInfo& turn) const;

    double Friction() const { return m_dFriction; }
    void SetSpeed(double speed) { m_dSpeed = speed; }

private:
    const double m_dGravity = 9.8;           // m/s2
    const double m_dTurnLengthFactor = 1400.0;
    const unsigned int m_dwEarlyWarningTime = 15;  // s
    const unsigned int m_dwMinTurnAngle = 17;      // degrees
    const double m_dMaxPartLength = 80.0;
    const double m_dMaxAngleDeviation = 40.0;  // degrees
    double m_dFriction = kDefaultFriction;
    Position::CLocationBundle m_location;
    Trajectory m_trajectory;       // searched backwards
    Trajectory m_trajectoryClone;  // searched forwards
    std::shared_ptr<Routing::CRouteTrace> m_routeTrace;
    double m_dSpeed = 0.0;  // m/s
    std::unordered_map<Position::ITrajectory::Id, double> m_checkpoints;
};
}  // namespace Navigation
