// Feeds arbitrary turn geometry to the dangerous-turn search: a polyline (Fuzz/Support/TurnGeometryInput.h) and the
// speed of a fix at one of its points, searched with and without a bend behind the vehicle. The search must end,
// and a turn it reports must be one of the polyline's points with its shape points taken from the polyline.
#include "Fuzz/Support/TurnGeometryInput.h"

#include "Navigation/Source/Analyzers/DangerTurn/CDangerTurnTask.h"
#include "Navigation/Support/PolylineTrajectory.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const MorvaFuzz::TurnGeometryInput input = MorvaFuzz::ReadTurnGeometry(data, size);
    if (input.points.empty())
        return 0;
    const auto at = [&]
    {
        auto trajectory = std::make_shared<NavigationTest::PolylineTrajectory>(input.points);
        for (size_t i = 0; i < input.vehicle; ++i)
            trajectory->NextPoint();
        return trajectory;
    };
    Position::CLocationBundle fix;
    fix.m_raw.m_position = input.points[input.vehicle].d();
    fix.m_raw.m_speed = Library::SpeedT<double>(input.speed);
    fix.m_status.m_source = Position::CLocationStatus::ELocationSource::Device;

    Navigation::CDangerTurnTask task(at(), at(), nullptr, fix);
    Navigation::CTurnInfo turn;
    if (!task.GetDangerTurnInAdvance(turn))
        return 0;
    const double recommended = task.GetMaxSpeedForTurn(turn);
    const auto known = [&](const Library::LONGPOSITION& p)
    { return std::find(input.points.begin(), input.points.end(), p) != input.points.end(); };
    if (!known(turn.m_position) || !std::all_of(turn.m_geometry.begin(), turn.m_geometry.end(), known) ||
        turn.m_geometry.size() != turn.m_parts + 3 || !(recommended >= 0.0))
        std::abort();
    task.PrintTurn(turn);
    return 0;
}
