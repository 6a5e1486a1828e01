/*
 * Steps an index through a fixed list of points on a repeating timer and emits a location for
 * each. The state gates the ticks: they emit only while Running, so a pause keeps both timer and
 * index, while a stop cancels the timer. Speed and course are derived from the following point,
 * not from the time between ticks.
 */
#include "Position/Source/PositionDataSource/Simulation/CPositionDataSourceSimulator.h"

#include "Position/Source/PositionDataSource/Simulation/SimulationTimer.h"

#include "Library/Source/Geo/Geometry.h"
#include "Library/Source/Time/MorvaUtc.h"
#include "Library/Source/Time/Runtime.h"

#include <algorithm>

namespace Position
{
namespace
{
using Status = CLocationStatus;

constexpr int32_t kTickMs = 500;
// Each step between two points counts as this long.
constexpr double kStepSeconds = 0.1;
constexpr double kAccuracyMetres = 0.1;
}  // namespace

CPositionDataSourceSimulator::CPositionDataSourceSimulator(SimulationScheduling scheduling,
                                                           const std::vector<Library::DOUBLEPOSITION>& points)
    : m_scheduling(scheduling), m_points(points)
{
}

CPositionDataSourceSimulator::~CPositionDataSourceSimulator()
{
    // The tick callback holds a bare this, so the timer must not outlive the object.
    SimulationTimer::CancelOnDispatcher(m_scheduling, m_nTimerId);
}

void CPositionDataSourceSimulator::StartUpdating()
{
    // Only a paused source keeps its index: a seek made while paused holds, one made while stopped
    // or running is reset here.
    if (m_state != ESimulationState::Paused)
        m_nIndex = 0;
    m_statusChanged.emit(
        Status(Status::ELocationStatus::Started, Status::ELocationSource::Simulation, Status::ELocationType::Regular));
    if (m_points.empty())
        return;
    // A paused source still has its timer; a second one would play the list at double pace.
    if (m_nTimerId == 0)
        m_nTimerId = SimulationTimer::Repeating(m_scheduling, "PositionSimulatorTick", kTickMs, [this] { Tick(); });
    ChangeState(ESimulationState::Running);
}

void CPositionDataSourceSimulator::StopUpdating()
{
    CancelTimer();
    ChangeState(ESimulationState::Stopped);
    m_statusChanged.emit(
        Status(Status::ELocationStatus::Stopped, Status::ELocationSource::Simulation, Status::ELocationType::Regular));
}

void CPositionDataSourceSimulator::Pause()
{
    ChangeState(ESimulationState::Paused);
}

void CPositionDataSourceSimulator::Repeat(bool repeat)
{
    m_bRepeat = repeat;
}

void CPositionDataSourceSimulator::SeekTo(int percent)
{
    // Works on the last index: with 8 points, 50 percent is 7 * 50 / 100 = 3. An empty list gives
    // -1 here, which the max below raises to 0.
    const auto last = static_cast<int64_t>(m_points.size()) - 1;
    m_nIndex = static_cast<int32_t>(std::max<int64_t>(0, last * std::clamp(percent, 0, 100) / 100));
}

void CPositionDataSourceSimulator::Tick()
{
    if (m_state != ESimulationState::Running || m_points.empty())
        return;
    const auto count = static_cast<int32_t>(m_points.size());
    const int32_t index = std::clamp(m_nIndex, 0, count - 1);
    const Library::DOUBLEPOSITION& point = m_points[static_cast<size_t>(index)];
    const bool hasNext = index < count - 1;
    // Points 2.5 m apart give 25 m/s, although they are emitted half a second apart.
    const double speed =
        hasNext ? Library::Geometry::HaversineDistance(point, m_points[static_cast<size_t>(index) + 1]) / kStepSeconds
                : 0.0;
    const Library::Heading course =
        hasNext ? point.GetHeading(m_points[static_cast<size_t>(index) + 1]) : Library::Heading(0.0f);
    const CLocation location(point, units::length::meter_t(0.0), units::length::meter_t(kAccuracyMetres), course,
                             Library::SpeedT<double>(speed), Library::Timestamp::Runtime_t::Now(),
                             Library::Timestamp::MorvaUtc_t::Now());
    const CLocationBundle bundle = SimulatedBundle(location);
    // Progress is index over count, so the last of four points reports 0.75.
    m_simulatedLocationUpdated.emit(bundle, static_cast<float>(index) / static_cast<float>(count));
    m_locationUpdated.emit(bundle);
    // At the last point without repeat the index stays put and the state remains Running; this
    // source never sets Finished.
    if (hasNext)
        m_nIndex = index + 1;
    else if (m_bRepeat)
        m_nIndex = 0;
}

void CPositionDataSourceSimulator::ChangeState(ESimulationState state)
{
    if (m_state == state)
        return;
    m_state = state;
    m_simulationStateChanged.emit(state);
}

void CPositionDataSourceSimulator::CancelTimer()
{
    SimulationTimer::Cancel(m_scheduling, m_nTimerId);
    // A zero id lets the next StartUpdating create a timer again.
    m_nTimerId = 0;
}
}  // namespace Position
