#pragma once

#include "Position/Source/Position/Interpolation/States/Machine.h"
#include "Position/Source/Position/Interpolation/TrajectoryPath.h"
#include "Position/Source/Position/Location/CLocation.h"

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Geo/Heading.h"
#include "Library/Source/Time/Runtime.h"

#include <initializer_list>

// Fixes and paths on the equator east of Greenwich, in 1/100000 degree: one unit is 1.11226 m along it, so
// 10 m/s covers 8.99068 units a second.
namespace StateFixtures
{
using Library::Timestamp::Runtime_t;

// The interpolator as the states see it: the position module's defaults.
class TestMachine final : public Position::InterpolationState::Machine
{
public:
    const Position::CVehicleInterpolationSettings& GetSettings() const override { return m_settings; }

    Position::CVehicleInterpolationSettings m_settings;
};

// The tolerance of the positions the tests compare: within a centimetre on the ground.
inline constexpr double kUnits = 0.01;

inline Runtime_t At(int ms)
{
    return Runtime_t::FromNumber(ms);
}

struct FixSpec
{
    double x = 0.0;
    double y = 0.0;
    double speed = 10.0;  // m/s
    float course = 90.0f;
    int time = 1000;        // ms of run time
    double accuracy = 5.0;  // metres
};

inline Position::CLocation Fix(const FixSpec& spec)
{
    return Position::CLocation(Library::DOUBLEPOSITION(spec.x, spec.y), units::length::meter_t(0.0),
                               units::length::meter_t(spec.accuracy), Library::Heading(spec.course),
                               Library::SpeedT<double>(spec.speed), At(spec.time),
                               Library::Timestamp::MorvaUtc_t::FromNumber(800000000));
}

struct Point
{
    double x;
    double y;
    bool tunnel = false;
};

inline Position::TrajectoryPath PathOf(std::initializer_list<Point> points)
{
    Position::TrajectoryPath path;
    for (const Point& point : points)
        path.AddVertex({Library::DOUBLEPOSITION(point.x, point.y), -1.0, point.tunnel});
    return path;
}

// The road east along the equator, 11122.6 m.
inline Position::TrajectoryPath EastRoad()
{
    return PathOf({{0, 0}, {10000, 0}});
}
}  // namespace StateFixtures
