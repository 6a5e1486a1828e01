/*
 * Turns a script of legs into position fixes by moving a route trace. Each Drive call after the
 * first takes the current leg's route, has TakePath rebuild the trace if that route is another
 * than the one in use, moves the trace by speed times time and reads the fix from it. The trace is
 * also the record of where the vehicle is, so it links one route to the next. MetresPerSecond and
 * FixHere use it unchecked and may run only after TakePath got a route.
 */
#include "DriveReplay/RouteDriver.h"

#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Library/Source/Geo/Geometry.h"
#include "Library/Source/Time/MorvaUtc.h"
#include "Library/Source/Time/Runtime.h"

#include <limits>

namespace DriveReplay
{
namespace
{
constexpr double kAccuracyMetres = 5.0;
// A route picked up after a recompute starts where the vehicle is; it is looked for along this much of it.
constexpr double kPickUpMetres = 3000.0;
// km/h where the route element has no length or time.
constexpr double kDefaultKmh = 30.0;
}  // namespace

CRouteDriver::CRouteDriver(std::vector<DriveLeg> legs, double speedFactor)
    : m_legs(std::move(legs)), m_dSpeedFactor(speedFactor)
{
}

CRouteDriver::~CRouteDriver() = default;

void CRouteDriver::TakePath(const std::shared_ptr<Routing::IRoute>& route)
{
    m_pPath = route;
    if (!route)
    {
        // The vehicle's place goes with the trace: the next route is then driven from its start.
        m_pTrace.reset();
        return;
    }
    // Read before the old trace is replaced below, as nothing else holds the place.
    const std::optional<Library::LONGPOSITION> here =
        m_pTrace ? std::optional<Library::LONGPOSITION>(m_pTrace->GetPosition(false).l()) : std::nullopt;
    m_pTrace = std::make_shared<Routing::CRouteTrace>(route, 0, 0);
    m_pTrace->ResetToStart();
    if (!here)
        return;
    // The point of the new path nearest to the vehicle, metre by metre along its first stretch.
    double best = 0.0;
    double bestMetres = std::numeric_limits<double>::max();
    // The search moves a trace of its own, so that m_pTrace stays at the start, from where best is
    // measured.
    Routing::CRouteTrace probe(m_pTrace.get());
    for (double along = 0.0; along <= kPickUpMetres; along += 1.0)
    {
        const double metres = Library::Geometry::HaversineDistance(probe.GetPosition(false).l(), *here);
        // Strictly less: where a route passes the same place twice, the earlier pass wins.
        if (metres < bestMetres)
        {
            bestMetres = metres;
            best = along;
        }
        if (!probe.MoveByDist(1.0, false))
            break;
    }
    m_pTrace->MoveByDist(best, false);
}

double CRouteDriver::MetresPerSecond()
{
    const Routing::CWPPartElementInterface* element = m_pTrace->GetCurrentPart();
    // 500 m in 25 s gives 20 m/s at factor 1; the check also avoids a division by zero.
    if (element && element->GetLength() > 0.0 && element->GetDuration() > 0.0)
        return element->GetLength() / element->GetDuration() * m_dSpeedFactor;
    return kDefaultKmh / 3.6 * m_dSpeedFactor;
}

Position::CLocation CRouteDriver::FixHere()
{
    const Library::DOUBLEPOSITION position = m_pTrace->GetPosition(false);
    return Position::CLocation(position, units::length::meter_t(0.0), units::length::meter_t(kAccuracyMetres),
                               m_pTrace->GetStatus().m_heading, Library::SpeedT<double>(MetresPerSecond()),
                               Library::Timestamp::Runtime_t::Now(), Library::Timestamp::MorvaUtc_t::Now());
}

std::optional<Position::CLocation> CRouteDriver::Drive(double seconds,
                                                       const std::shared_ptr<Routing::IRoute>& navigated)
{
    if (m_bDone || m_nLeg >= m_legs.size())
        return std::nullopt;
    const auto pathOfLeg = [&](const DriveLeg& leg) { return leg.route ? leg.route : navigated; };
    if (!m_bStarted)
    {
        m_bStarted = true;
        m_pLegNavigated = navigated;
        TakePath(pathOfLeg(m_legs[m_nLeg]));
        if (!m_pTrace)
            return std::nullopt;
        return FixHere();
    }
    if (pathOfLeg(m_legs[m_nLeg]) != m_pPath)
        TakePath(pathOfLeg(m_legs[m_nLeg]));
    if (!m_pTrace)
        return std::nullopt;
    // The speed at the step's start holds for the whole step, even if it crosses into a slower
    // element.
    const bool moved = m_pTrace->MoveByDist(MetresPerSecond() * seconds, false);
    m_dLegSeconds += seconds;
    const DriveLeg& leg = m_legs[m_nLeg];
    const bool legOver =
        (leg.seconds ? m_dLegSeconds >= *leg.seconds : !moved) || (leg.untilNewRoute && navigated != m_pLegNavigated);
    const Position::CLocation fix = FixHere();
    if (legOver)
    {
        // Surplus time is dropped: a leg of 10 s driven in steps of 3 s ends after 12 s, and the
        // next counts from 0.
        m_dLegSeconds = 0.0;
        m_pLegNavigated = navigated;
        if (++m_nLeg >= m_legs.size())
            m_bDone = true;
    }
    return fix;
}
}  // namespace DriveReplay
