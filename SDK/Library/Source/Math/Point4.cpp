/*
 * Unpacks colours and intersects lines with the plane a Point4 describes; the second intersection
 * method adds the segment test and optional outputs to the first.
 */
#include "Library/Source/Math/Point4.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>
#include <cmath>

namespace Library
{
namespace
{
float ColourByte(unsigned int colour, int shift)
{
    // For 0xFF000080, shift 0 gives 128 / 255, about 0.502, and shift 24 gives 1.
    return static_cast<float>((colour >> shift) & 0xFFu) / 255.0f;
}
}  // namespace

Point4::Point4(unsigned int colour)
    : x(ColourByte(colour, 0)), y(ColourByte(colour, 8)), z(ColourByte(colour, 16)), w(ColourByte(colour, 24))
{
}

bool Point4::GetLineIntersectionParam(const CLineTemplate<Point3>& line, float& t) const
{
    const Point3& s = line.m_ptStart;
    const Point3& d = line.m_ptDir;
    const float den = x * d.x + y * d.y + z * d.z;
    const float absDen = std::fabs(den);
    // Amounts to rejecting |den| <= 0.0001. As den grows with the direction's length, a very short
    // direction can be rejected too.
    if (std::max(absDen, 1.0f) * 0.0001f >= absDen)
        return false;
    // Plane (0, 0, 1, -2) and a line from the origin along (0, 0, 4) give -2 / -4 = 0.5.
    t = (x * s.x + y * s.y + z * s.z + w) / -den;
    return true;
}

bool Point4::GetLineIntersection(Point3* point, float* t, const CLineTemplate<Point3>& line, bool segmentOnly) const
{
    float param = 0.0f;
    if (!GetLineIntersectionParam(line, param))
        return false;
    if (segmentOnly && (param < 0.0f || param > 1.0f))
        return false;
    if (point)
        *point = line.m_ptStart + line.m_ptDir * param;
    if (t)
        *t = param;
    return true;
}
}  // namespace Library

BEGIN_REGISTER_POD(Library::Point4)
REGISTER_MEMBER(x, Root::MfSer)
REGISTER_MEMBER(y, Root::MfSer)
REGISTER_MEMBER(z, Root::MfSer)
REGISTER_MEMBER(w, Root::MfSer)
END_REGISTER_POD()
