/*
 * Keeps an arrow's fade as two alphas, a start tick and a duration, and works out the present
 * value on request instead of stepping it. IsVisible copies that value into the blend colour, and
 * ScaleAlpha dims the copy without touching the fade.
 */
#include "Map/Source/Map/Groups/World/Route/CJunctionGeometry.h"

#include "PAL/System/CLowTime.h"
#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
uint32_t CJunctionGeometry::ms_clrBBox = 0xFFFFFFFFu;
uint32_t CJunctionGeometry::ms_clrBSphere = 0xFFFFFFFFu;

CJunctionGeometry::CJunctionGeometry() : m_Instances{this} {}

float CJunctionGeometry::GetAlpha()
{
    float progress = 1.0f;
    if (m_nFadeDuration != 0 || m_nFadeStart != 0)
    {
        const uint32_t now = CLowTime::TimeGetTickApp();
        if (now <= m_nFadeStart)
            progress = 0.0f;
        else if (m_nFadeStart + m_nFadeDuration <= now)
            m_nFadeDuration = 0;
        else
            progress = static_cast<float>(now - m_nFadeStart) / static_cast<float>(m_nFadeDuration);
    }
    // Halfway through a fade from 0.2 to 1.0 this gives 0.5 × 0.2 + 0.5 × 1.0 = 0.6.
    return (1.0f - progress) * m_fFadeFrom + progress * m_fFadeTo;
}

void CJunctionGeometry::AnimateAlpha(float target, uint32_t duration)
{
    // CJunctionsGroup::Fade repeats its target frame after frame; restarting each time would keep
    // moving the start tick and the fade would not finish.
    if (m_fFadeTo == target)
        return;
    // Read before the fields below change, so a redirected fade goes on from the alpha it has
    // reached. For a duration of 0 both ends equal the target, which then holds even on the start
    // tick, where progress is 0.
    m_fFadeFrom = duration == 0 ? target : GetAlpha();
    m_fFadeTo = target;
    m_nFadeDuration = duration;
    m_nFadeStart = CLowTime::TimeGetTickApp();
}

void CJunctionGeometry::ScaleAlpha(float factor)
{
    const float scaled = m_clrBlend.w * factor;
    m_clrBlend.w = scaled > 0.0f ? scaled : 0.0f;
}

bool CJunctionGeometry::IsVisible(const Library::LONGRECT& area)
{
    m_clrBlend.w = GetAlpha();
    return area.Intersects(m_Rect) && m_clrBlend.w > 0.0f;
}

void CJunctionGeometry::UpdateRect(const std::vector<Library::LONGPOSITION>& points)
{
    // Stays invalid for an empty path; otherwise the first point opens a rectangle of no size that
    // the others grow.
    m_Rect = Library::LONGRECT::Invalid;
    for (const Library::LONGPOSITION& point : points)
    {
        if (m_Rect.IsValid())
            m_Rect.Grow(point.lX, point.lY);
        else
            m_Rect = Library::LONGRECT(point.lX, point.lY, point.lX, point.lY);
    }
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CJunctionGeometry, Renderer::CGeometryObject)
REGISTER_MEMBER_ALIAS(m_clrBlend, "clrBlend", 0)
REGISTER_STATIC_MEMBER(ms_clrBBox, 0)
REGISTER_STATIC_MEMBER(ms_clrBSphere, 0)
END_REGISTER_CLASS()
