/*
 * Computes planar and great-circle distances between positions and projects a point onto a line.
 * The great-circle functions and both helper classes share one spherical formula, fed with the
 * sine and cosine of each latitude. HaversinePath keeps the previous point's terms and a running
 * sum, so the order of its calls matters, while HaversineFrom keeps one fixed position that its
 * queries leave unchanged. Invalid operands are logged and the calculation goes on.
 */
#include "Library/Source/Geo/Geometry.h"

#include "Library/Source/Geo/GeoUnits.h"
#include "Library/Source/Geo/HaversineFrom.h"
#include "Library/Source/Geo/HaversinePath.h"
#include "Library/Source/Geo/LongPositionXYZ.h"
#include "Library/Source/Math/MathConstants.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Library::Geometry
{
namespace
{
// A planar step in position units, with no correction for longitude units shrinking towards the
// poles.
struct Delta
{
    double x;
    double y;

    double Length() const { return std::sqrt(x * x + y * y); }
};

// Integer positions subtract in 32 bits (wrapping, so invalid markers give a number), then widen.
Delta Difference(const LONGPOSITION& a, const LONGPOSITION& b)
{
    return {static_cast<double>(GeoUnits::WrappingDifference(a.lX, b.lX)),
            static_cast<double>(GeoUnits::WrappingDifference(a.lY, b.lY))};
}

Delta Difference(const DOUBLEPOSITION& a, const DOUBLEPOSITION& b)
{
    return {a.lX - b.lX, a.lY - b.lY};
}

bool NearZero(double v)
{
    // The tolerance grows with v above 1 but stays a tiny fraction of it, so just magnitudes up to
    // DBL_EPSILON pass.
    return std::fabs(v) <= DBL_EPSILON * std::max(1.0, std::fabs(v));
}

// The height of LONGPOSITION_XYZ plays no part.
bool IsInvalid(const LONGPOSITION& p)
{
    return !p.IsValid();
}

bool IsInvalid(const DOUBLEPOSITION& p)
{
    return p == DOUBLEPOSITION::Invalid;
}

void ReportInvalidPoint()
{
    MORVA_LOG(Error) << "EuclideanDistance invalid point";
}

template <class TPosition> void CheckOperands(const TPosition& a, const TPosition& b)
{
    if (IsInvalid(a) || IsInvalid(b))
        ReportInvalidPoint();
}

struct LatitudeTerms
{
    double sine;
    double cosine;
};

template <class TPosition> LatitudeTerms LatitudeTermsOf(const TPosition& p)
{
    // kHalfTurn units are 180 degrees, so this gives radians: lY 4500000 is pi/4, and both terms
    // are about 0.7071.
    const double phi = p.lY * MathConstants::kPi / GeoUnits::kHalfTurn;
    return {std::sin(phi), std::cos(phi)};
}

// The great-circle distance of two unequal positions from their latitude terms.
template <class TPosition>
double GreatCircle(const TPosition& a, const TPosition& b, const LatitudeTerms& termsA, const LatitudeTerms& termsB)
{
    using MathConstants::kPi;
    // Widened before subtracting so that int32 cannot overflow. The 180th meridian needs no
    // special case because the cosine is periodic: from 17900000 to -17900000 is -358 degrees,
    // with the same cosine as 2 degrees.
    const double deltaLambda = (static_cast<double>(b.lX) - a.lX) * kPi / GeoUnits::kHalfTurn;
    const double d = std::acos(termsA.sine * termsB.sine + termsA.cosine * termsB.cosine * std::cos(deltaLambda)) *
                     MathConstants::kEarthRadius;
    // Rounding can push the cosine just beyond 1 for very close points.
    return std::isnan(d) ? 0.0 : d;
}
}  // namespace

// Lets the PolyProject template in the header reach the file-local check. LineProject tests p
// again, so an invalid p is logged once here and once more per segment.
void ReportIfInvalid(const DOUBLEPOSITION& p)
{
    if (IsInvalid(p))
        ReportInvalidPoint();
}

template <class TPosition> double SquaredEuclideanDistance(const TPosition& a, const TPosition& b)
{
    CheckOperands(a, b);
    const Delta d = Difference(a, b);
    // Without the square root the ordering is that of EuclideanDistance, but a step of (3, 4)
    // gives 25 instead of 5, so limits must be squared too.
    return d.x * d.x + d.y * d.y;
}

template <class TPosition> double EuclideanDistance(const TPosition& a, const TPosition& b)
{
    CheckOperands(a, b);
    return Difference(a, b).Length();
}

template <class TPosition> double HaversineDistance(const TPosition& a, const TPosition& b)
{
    CheckOperands(a, b);
    // Keeps equal positions at exactly 0: a cosine rounded to just under 1 would give a small
    // positive angle.
    if (a == b)
        return 0.0;
    return GreatCircle(a, b, LatitudeTermsOf(a), LatitudeTermsOf(b));
}

// start is not checked here; the first call of To checks it as m_last.
HaversinePath::HaversinePath(const LONGPOSITION& start) : m_last(start)
{
    const LatitudeTerms terms = LatitudeTermsOf(start);
    m_dSineLast = terms.sine;
    m_dCosineLast = terms.cosine;
}

void HaversinePath::To(const LONGPOSITION& next)
{
    // Checked before the early return, so repeated invalid points are logged too.
    CheckOperands(m_last, next);
    // An equal point adds nothing and has the same terms.
    if (next == m_last)
        return;
    const LatitudeTerms terms = LatitudeTermsOf(next);
    // The leg must be added while m_last and its terms still describe the previous point; all
    // three are then replaced together.
    m_dMetres += GreatCircle(m_last, next, {m_dSineLast, m_dCosineLast}, terms);
    m_last = next;
    m_dSineLast = terms.sine;
    m_dCosineLast = terms.cosine;
}

template <class TPosition>
HaversineFrom<TPosition>::HaversineFrom(const TPosition& fixed) : m_fixed(fixed)
{
    const LatitudeTerms terms = LatitudeTermsOf(fixed);
    m_dSine = terms.sine;
    m_dCosine = terms.cosine;
}

// As HaversineDistance(position, fixed) computes it, in the same order.
template <class TPosition> double HaversineFrom<TPosition>::To(const TPosition& position) const
{
    CheckOperands(position, m_fixed);
    if (position == m_fixed)
        return 0.0;
    return GreatCircle(position, m_fixed, LatitudeTermsOf(position), {m_dSine, m_dCosine});
}

// terms must come from TermsOf for this same position, which is not checked. The position is still
// needed for its longitude and the equality test.
template <class TPosition> double HaversineFrom<TPosition>::To(const TPosition& position, const Terms& terms) const
{
    CheckOperands(position, m_fixed);
    if (position == m_fixed)
        return 0.0;
    return GreatCircle(position, m_fixed, {terms.sine, terms.cosine}, {m_dSine, m_dCosine});
}

template <class TPosition>
typename HaversineFrom<TPosition>::Terms HaversineFrom<TPosition>::TermsOf(const TPosition& position)
{
    // Latitude alone decides the terms, so they hold for any fixed position.
    const LatitudeTerms terms = LatitudeTermsOf(position);
    return {terms.sine, terms.cosine};
}

template <class TPosition> LineProjection LineProject(const TPosition& a, const TPosition& b, const DOUBLEPOSITION& p)
{
    if (IsInvalid(a) || IsInvalid(b) || IsInvalid(p))
        ReportInvalidPoint();
    const DOUBLEPOSITION start = ToDoublePosition(a);
    const Delta v = Difference(p, start);
    const double vLength = v.Length();
    // Tested before the length of a-b, so p on a gives t 0 even when a and b coincide.
    if (NearZero(vLength))
        return {0.0, 0.0, start};
    const Delta w = Difference(b, a);
    const double wLength = w.Length();
    if (NearZero(wLength))
        return {-1.0, -1.0, start};

    // s is the signed length of v along w, and t is s as a fraction of w. For a (0, 0), b (10, 0)
    // and p (5, 3), s is 5, t 0.5, the point (5, 0) and the distance 3.
    const double s = (v.x * w.x + v.y * w.y) / (wLength * vLength) * vLength;
    const DOUBLEPOSITION point(start.lX + w.x * s / wLength, start.lY + w.y * s / wLength);
    double t = s / wLength;
    // Rounding just past an end is pulled back to it; otherwise PolyProject could take p as beyond
    // the segment and replace the planar distance with one in metres.
    if (t > 1.0 && t <= 1.0000000000000002)
        t = 1.0;
    else if (t < 0.0 && t >= -DBL_EPSILON)
        t = 0.0;
    return {t, Difference(point, p).Length(), point};
}

// The template bodies are in this source file, so a further position type needs its own lines here
// to link from other sources.
template double EuclideanDistance(const LONGPOSITION&, const LONGPOSITION&);
template double EuclideanDistance(const DOUBLEPOSITION&, const DOUBLEPOSITION&);
template double EuclideanDistance(const LONGPOSITION_XYZ&, const LONGPOSITION_XYZ&);
template double SquaredEuclideanDistance(const LONGPOSITION&, const LONGPOSITION&);
template double SquaredEuclideanDistance(const DOUBLEPOSITION&, const DOUBLEPOSITION&);
template double SquaredEuclideanDistance(const LONGPOSITION_XYZ&, const LONGPOSITION_XYZ&);
template double HaversineDistance(const LONGPOSITION&, const LONGPOSITION&);
template double HaversineDistance(const DOUBLEPOSITION&, const DOUBLEPOSITION&);
template double HaversineDistance(const LONGPOSITION_XYZ&, const LONGPOSITION_XYZ&);
template class HaversineFrom<LONGPOSITION>;
template class HaversineFrom<LONGPOSITION_XYZ>;
template LineProjection LineProject(const LONGPOSITION&, const LONGPOSITION&, const DOUBLEPOSITION&);
template LineProjection LineProject(const DOUBLEPOSITION&, const DOUBLEPOSITION&, const DOUBLEPOSITION&);
}  // namespace Library::Geometry
