#pragma once

#include "Library/Source/Geo/LongPosition.h"

namespace Library::Geometry
{
// HaversineDistance from positions to one fixed position, the fixed position's latitude terms computed once: the
// same metres, bit for bit, for a third less trigonometry. Instantiated for LONGPOSITION and LONGPOSITION_XYZ.
//
//   const HaversineFrom<LONGPOSITION_XYZ> toTarget(target);
//   const double metres = toTarget.To(junction);   // == HaversineDistance(junction, target)
//   const auto terms = HaversineFrom<LONGPOSITION_XYZ>::TermsOf(junction);   // one sine and cosine for both
//   const double toStart = fromStart.To(junction, terms);
template <class TPosition> class HaversineFrom
{
public:
    // The sine and cosine of a position's latitude.
    struct Terms
    {
        double sine;
        double cosine;
    };

    explicit HaversineFrom(const TPosition& fixed);
    double To(const TPosition& position) const;
    // The same from the position's terms, computed once for its distances to several fixed positions.
    double To(const TPosition& position, const Terms& terms) const;
    static Terms TermsOf(const TPosition& position);
    const TPosition& Fixed() const { return m_fixed; }

private:
    TPosition m_fixed;
    double m_dSine;
    double m_dCosine;
};
}  // namespace Library::Geometry
