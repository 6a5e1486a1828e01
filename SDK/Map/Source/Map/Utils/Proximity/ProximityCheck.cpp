/*
 * Scales offsets from the centre so that the radius becomes 1, which turns a distance test into a
 * comparison with the unit circle. SetParams must supply the centre and scales before positions
 * are converted. The rectangle test converts two opposite corners and lets their signs pick the
 * corner or edge nearest the centre.
 */
#include "Map/Source/Map/Utils/Proximity/ProximityCheck.h"

#include "Renderer/Source/3D/Objects/Camera/CCamera.h"

namespace Map
{
void ProximityCheck::SetParams(const Library::LONGPOSITION& centre, float radius)
{
    const double unitsOfRadius = static_cast<double>(radius) * kUnitsPerMetre;
    // For a radius of 1500 m the divisor is about 1348.6 map units, so a point 674.3 units north
    // gets y = 0.5. The longitude correction is the centre's, whatever the latitude of the
    // position tested later.
    m_Scales = Library::Point2d(static_cast<double>(Renderer::CCamera::GetCorrectionX(centre)) / unitsOfRadius,
                                1.0 / unitsOfRadius);
    m_Centre = centre;
}

bool ProximityCheck::IsValid() const
{
    return m_Centre.IsValid() &&
           !(m_Scales.x == Library::Point2d::Invalid.x && m_Scales.y == Library::Point2d::Invalid.y);
}

Library::Point2 ProximityCheck::LongposToLocalPoint(const Library::LONGPOSITION& position) const
{
    const Library::LONGPOSITION d = m_Centre.DifferenceTo(position);
    return Library::Point2(static_cast<float>(m_Scales.x * d.lX), static_cast<float>(m_Scales.y * d.lY));
}

bool ProximityCheck::IsVisible(const Library::LONGRECT& rect) const
{
    if (rect.IsPointInside(m_Centre.lX, m_Centre.lY))
        return true;
    const Library::Point2 a = LongposToLocalPoint(Library::LONGPOSITION(rect.lLeft, rect.lTop));
    const Library::Point2 b = LongposToLocalPoint(Library::LONGPOSITION(rect.lRight, rect.lBottom));
    // A coordinate of exactly 0 has neither sign, so it matches no case below and reaches the
    // final return.
    const auto signs = [](float ax, float ay, float bx, float by, int sax, int say, int sbx, int sby)
    {
        const auto is = [](float value, int sign) { return sign > 0 ? value > 0.0f : value < 0.0f; };
        return is(ax, sax) && is(ay, say) && is(bx, sbx) && is(by, sby);
    };
    // North-east of the centre the left-bottom corner is nearest: a = (0.6, 2) and b = (3, 0.7)
    // give 0.36 + 0.49 = 0.85, visible.
    if (signs(a.x, a.y, b.x, b.y, 1, 1, 1, 1))
        return a.x * a.x + b.y * b.y < 1.0f;
    // East of the centre and straddling its latitude, the nearest point is on the left edge at y =
    // 0, so x alone decides.
    if (signs(a.x, a.y, b.x, b.y, 1, 1, 1, -1))
        return a.x < 1.0f;
    if (signs(a.x, a.y, b.x, b.y, 1, -1, 1, -1))
        return a.x * a.x + a.y * a.y < 1.0f;
    if (signs(a.x, a.y, b.x, b.y, -1, -1, 1, -1))
        return a.y > -1.0f;
    if (signs(a.x, a.y, b.x, b.y, -1, -1, -1, -1))
        return b.x * b.x + a.y * a.y < 1.0f;
    if (signs(a.x, a.y, b.x, b.y, -1, 1, -1, -1))
        return b.x > -1.0f;
    if (signs(a.x, a.y, b.x, b.y, -1, 1, -1, 1))
        return b.x * b.x + b.y * b.y < 1.0f;
    if (signs(a.x, a.y, b.x, b.y, -1, 1, 1, 1))
        return b.y < 1.0f;
    return true;
}
}  // namespace Map
