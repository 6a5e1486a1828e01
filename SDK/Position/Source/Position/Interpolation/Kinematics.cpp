#include "Position/Source/Position/Interpolation/Kinematics.h"

#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cmath>

namespace Position
{
namespace
{
constexpr int kMaxIterations = 20;
// Stopping this late means the segment was hard to fit.
constexpr int kWarnIterations = 14;
constexpr double kDistanceTolerance = 0.01;  // metres

double Seconds(Library::Timestamp::Runtime_t later, Library::Timestamp::Runtime_t earlier)
{
    return (later - earlier) / 1000.0;
}

Library::Timestamp::Runtime_t After(Library::Timestamp::Runtime_t t, double seconds)
{
    return t + std::chrono::duration<double>(seconds);
}

// Time in seconds after which a phase starting at speed v with acceleration a has covered distance: the root
// of a τ²/2 + v τ = distance, the smaller positive one when both are. The rationalised form of
// (√(2 a d + v²) − v) / a keeps its precision for a small acceleration and is d / v without one.
double PhaseTime(double a, double v, double distance)
{
    const double root = std::sqrt(2.0 * a * distance + v * v);
    const double denominator = v + root;
    const double plus = denominator != 0.0 ? 2.0 * distance / denominator : 0.0;
    if (a == 0.0)
        return plus;
    const double minus = (-v - root) / a;
    if (plus > 0.0 && minus > 0.0)
        return std::min(plus, minus);
    return plus > 0.0 ? plus : minus;
}

struct Phases
{
    double a1;
    double vMid;
    double a2;
    double d2;
};

Phases PhasesFor(double d1, double vStart, double vEnd, double h, double t2)
{
    Phases phases;
    phases.a1 = 2.0 * (d1 - vStart * h) / (h * h);
    phases.vMid = vStart + phases.a1 * h;
    phases.a2 = (vEnd - phases.vMid) / t2;
    phases.d2 = phases.vMid * t2 + phases.a2 * t2 * t2 / 2.0;
    return phases;
}
}  // namespace

Kinematics::Kinematics(Runtime_t t, Library::SpeedT<double> v)
    : m_tStart(t), m_tMid(t), m_tEnd(t), m_vStart(v.value()), m_vMid(v.value()), m_vEnd(v.value())
{
}

void Kinematics::Setup(Runtime_t tStart, Runtime_t tEnd, Library::SpeedT<double> vStart, Library::SpeedT<double> vEnd,
                       double distance, double offset)
{
    const double total = Seconds(tEnd, tStart);
    m_tStart = tStart;
    m_tEnd = tEnd;
    m_vStart = vStart.value();
    m_vEnd = vEnd.value();
    m_dEnd = distance;
    m_dOffset = offset;
    if (total <= 0.0)
    {
        // No time to move in: the phases would divide by zero, and only times from the end on are asked.
        m_tMid = tStart;
        m_vMid = m_vStart;
        m_a1 = 0.0;
        m_a2 = 0.0;
        m_dMid = 0.0;
        return;
    }

    const double h = total / 2.0;
    const double t2 = total - h;
    // A vehicle shown ahead of the fix goes back: the bounds in order for a distance below 0 too, or the bisection
    // would move away from the fit.
    double lower = std::min(0.0, distance);
    double upper = std::max(0.0, distance);
    double d1 = distance / 2.0;
    Phases phases = PhasesFor(d1, m_vStart, m_vEnd, h, t2);
    int iterations = kMaxIterations;
    for (int i = 0; i < kMaxIterations; ++i)
    {
        if (std::fabs((distance - d1) - phases.d2) <= kDistanceTolerance)
        {
            iterations = i;
            break;
        }
        if (phases.d2 > distance - d1)
        {
            upper = d1;
            d1 = (lower + d1) / 2.0;
        }
        else
        {
            lower = d1;
            d1 = (d1 + upper) / 2.0;
        }
        phases = PhasesFor(d1, m_vStart, m_vEnd, h, t2);
    }
    if (iterations >= kWarnIterations)
        MORVA_LOG(Warn) << "VehicleInterpolation: Too high iterations in motion kinematics interpolation module. "
                           "iterations = "
                        << iterations;

    m_tMid = After(tStart, h);
    m_vMid = m_vStart + phases.a1 * h;
    m_a1 = phases.a1;
    m_a2 = phases.a2;
    m_dMid = m_vStart * h + phases.a1 * h * h / 2.0;
}

double Kinematics::CalcDistance(Runtime_t t) const
{
    if (t - m_tEnd >= 0)
        return m_dEnd + m_vEnd * Seconds(t, m_tEnd);
    if (t - m_tMid >= 0)
    {
        const double tau = Seconds(t, m_tMid);
        return m_dMid + m_vMid * tau + m_a2 * tau * tau / 2.0;
    }
    const double tau = Seconds(t, m_tStart);
    return m_vStart * tau + m_a1 * tau * tau / 2.0;
}

Library::Timestamp::Runtime_t Kinematics::CalDuration(double distance) const
{
    const double x = distance - m_dOffset;
    if (x >= m_dEnd)
    {
        if (std::fabs(m_vEnd) <= std::max(std::fabs(m_vEnd), 1.0) * DBL_EPSILON)
            return m_tEnd;
        return After(m_tEnd, (x - m_dEnd) / m_vEnd);
    }
    if (x > m_dMid)
        return After(m_tMid, PhaseTime(m_a2, m_vMid, x - m_dMid));
    return After(m_tStart, PhaseTime(m_a1, m_vStart, x));
}

Library::SpeedT<double> Kinematics::CalcCurrentSpeed(Runtime_t t) const
{
    if (t - m_tEnd >= 0)
        return Library::SpeedT<double>(m_vEnd);
    if (t - m_tMid >= 0)
        return Library::SpeedT<double>(m_vMid + m_a2 * Seconds(t, m_tMid));
    return Library::SpeedT<double>(m_vStart + m_a1 * Seconds(t, m_tStart));
}

double Kinematics::CalcCurrentAcceleration(Runtime_t t) const
{
    if (t - m_tStart < 0 || t - m_tEnd > 0)
        return 0.0;
    return t - m_tMid < 0 ? m_a1 : m_a2;
}
}  // namespace Position
