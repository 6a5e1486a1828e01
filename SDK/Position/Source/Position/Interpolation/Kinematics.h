#pragma once

#include "Library/Source/Math/Speed.h"
#include "Library/Source/Time/Runtime.h"

namespace Position
{
// One motion segment along the path ahead: from its start to its end time in two phases of equal duration, each
// with a constant acceleration, joining the start speed to the end speed while covering the required distance;
// after the end the vehicle goes on at the end speed. Distances are metres from the path's first vertex.
//
//   Kinematics motion(now, speed);                                   // constant speed from distance 0
//   motion.Setup(now, now + 1000, speed, fixSpeed, metres, 0.0);     // catch up within a second
//   const double shown = motion.CalcDistance(Runtime_t::Now());
//
// A plain object: its owner serialises the calls.
class Kinematics
{
public:
    using Runtime_t = Library::Timestamp::Runtime_t;

    Kinematics(Runtime_t t, Library::SpeedT<double> v);

    // Finds the phase-1 distance by bisection (at most 20 steps, to 1 cm). A segment whose end is not after its
    // start is a jump: the distance is reached at once and the end speed holds from there.
    void Setup(Runtime_t tStart, Runtime_t tEnd, Library::SpeedT<double> vStart, Library::SpeedT<double> vEnd,
               double distance, double offset);

    // Before the start the first phase is extrapolated backwards.
    double CalcDistance(Runtime_t t) const;
    // When the distance (less the offset) is reached; the end time for a distance beyond the end at speed 0.
    Runtime_t CalDuration(double distance) const;
    Library::SpeedT<double> CalcCurrentSpeed(Runtime_t t) const;
    // m/s², 0 outside [start, end].
    double CalcCurrentAcceleration(Runtime_t t) const;

private:
    Runtime_t m_tStart;
    Runtime_t m_tMid;
    Runtime_t m_tEnd;
    double m_vStart;
    double m_vMid;
    double m_vEnd;
    double m_a1 = 0.0;
    double m_a2 = 0.0;
    double m_dEnd = 0.0;
    double m_dMid = 0.0;
    double m_dOffset = 0.0;
};
}  // namespace Position
