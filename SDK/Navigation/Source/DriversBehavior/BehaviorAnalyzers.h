#pragma once

#include "DriversBehavior/Source/DriversBehaviorManager.h"
#include "DriversBehavior/Source/IBehaviorAnalyzer.h"

#include "Position/Source/Position/Location/CLocationBundle.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/CVoid.h"

#include <exception>
#include <memory>

namespace Library
{
class IExecutor;
}  // namespace Library

namespace MapReader
{
class IMapManager;
class ISDKMapReader;
}  // namespace MapReader

namespace Position
{
class CLocation;
class ISDKPosition;
}  // namespace Position

namespace Position::Trajectory
{
class CTrajectoryFactory;
}  // namespace Position::Trajectory

namespace Navigation
{
// What the behaviour analyzers work with; each must outlive the manager.
struct DriversBehaviorServices
{
    Position::ISDKPosition& position;
    Position::Trajectory::CTrajectoryFactory& trajectories;
    MapReader::ISDKMapReader& mapReader;
    MapReader::IMapManager& maps;
    Library::IExecutor& commonPool;
};

// A manager with the five analyzers: speeding, cornering, acceleration, braking, distraction.
std::unique_ptr<DriversBehavior::DriversBehaviorManager>
InitilializeDriversBehaviorManager(const DriversBehaviorServices& services);

// m/s2 between two fixes by their run-time stamps; 0 for fixes at most a millisecond apart. A stamp that runs back
// turns the sign.
double CalcAcceleration(const Position::CLocation& previous, const Position::CLocation& current);

class no_trajectory_error : public std::exception
{
public:
    const char* what() const noexcept override { return "no trajectory for the fix"; }
};

// One computation at a time on the pool; a fix that comes meanwhile is dropped.
class PendingBehaviorAnalyzer : public DriversBehavior::BehaviorAnalyzerBase
{
public:
    // The name begins the log line of a dropped fix.
    explicit PendingBehaviorAnalyzer(const char* name) : m_name(name) {}
    void AddLocation(const Position::CLocationBundle& location) override;
    void Wait() override;

protected:
    // The computation for the fix, raising its event from the pool.
    virtual Library::CFuture<Library::CVoid> Compute(const Position::CLocationBundle& location) = 0;

private:
    const char* m_name;
    Library::CFuture<Library::CVoid> m_pendingTask;
};

// The road's limit ahead of each fix; an event for each fix that speeds.
class BehaviorAnalyzerSpeeding : public PendingBehaviorAnalyzer
{
public:
    explicit BehaviorAnalyzerSpeeding(const DriversBehaviorServices& services)
        : PendingBehaviorAnalyzer("BehaviorAnalyzerSpeeding"), m_services(services)
    {
    }

private:
    Library::CFuture<Library::CVoid> Compute(const Position::CLocationBundle& location) override;

    const DriversBehaviorServices m_services;
};

// The dangerous-turn search at each fix; an event when the vehicle is in a bend too fast for it.
class BehaviorAnalyzerCurving : public PendingBehaviorAnalyzer
{
public:
    explicit BehaviorAnalyzerCurving(const DriversBehaviorServices& services)
        : PendingBehaviorAnalyzer("BehaviorAnalyzerCurving"), m_services(services)
    {
    }

private:
    Library::CFuture<Library::CVoid> Compute(const Position::CLocationBundle& location) override;

    const DriversBehaviorServices m_services;
};

// An event when the speed rose by 13 km/h a second or more since the previous fix.
class BehaviorAnalyzerAcceleration : public DriversBehavior::BehaviorAnalyzerBase
{
public:
    static constexpr double kThreshold = 13.0 / 3.6;  // m/s2
    void AddLocation(const Position::CLocationBundle& location) override;

private:
    Position::CLocationBundle m_previousLocation;
};

// An event when the speed fell by 13 km/h a second or more since the previous fix.
class BehaviorAnalyzerDeceleration : public DriversBehavior::BehaviorAnalyzerBase
{
public:
    static constexpr double kThreshold = -13.0 / 3.6;  // m/s2
    void AddLocation(const Position::CLocationBundle& location) override;

private:
    Position::CLocationBundle m_previousLocation;
};

// Raises nothing.
class BehaviorAnalyzerDistraction : public DriversBehavior::BehaviorAnalyzerBase
{
public:
    void AddLocation(const Position::CLocationBundle&) override {}
};
}  // namespace Navigation
