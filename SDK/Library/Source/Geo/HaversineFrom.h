#pragma once

#include "Library/Source/Geo/LongPosition.h"

namespace Library::Geometry
{
// HaversineDistance from positions to one fixed position, the fixed position's latitude terms computed once: the
// same metres, bit for bit, for a third less trigonometry. Instantiated for LONGPOSITION and LONGPOSITION_XYZ.
//
//   const HaversineFrom<LONGPOSITION_XYZ> toTarget(target);
//   const double metres = toTarget.To(junction);   // == HaversineDistance(junction, target)
template <class TPosition> class HaversineFrom
{
public:
    explicit HaversineFrom(const TPosition& fixed);
    double To(const TPosition& position) const;
    const TPosition& Fixed() const { return m_fixed; }

private:
    TPosition m_fixed;
    double m_dSine;
    double m_dCosine;
};
}  // namespace Library::Geometry
