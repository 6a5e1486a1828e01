#pragma once

#include "Library/Source/Geo/LongPosition.h"

namespace Library::Geometry
{
// The sum of HaversineDistance over consecutive points, in order, each point's latitude terms computed once: the
// same metres for a third less trigonometry.
//
//   HaversinePath path(start);
//   for (const LONGPOSITION& point : shape)
//       path.To(point);
//   const double metres = path.Metres();
class HaversinePath
{
public:
    explicit HaversinePath(const LONGPOSITION& start);
    void To(const LONGPOSITION& next);
    double Metres() const { return m_dMetres; }

private:
    LONGPOSITION m_last;
    double m_dSineLast;
    double m_dCosineLast;
    double m_dMetres = 0.0;
};
}  // namespace Library::Geometry
