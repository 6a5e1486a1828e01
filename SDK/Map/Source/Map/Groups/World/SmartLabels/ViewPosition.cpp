/*
 * Keeps one region as current and answers with its middle point; Recompute collects the indices of
 * the qualifying regions and takes the middle entry, so {1, 4, 6} selects region 4.
 */
#include "Map/Source/Map/Groups/World/SmartLabels/ViewPosition.h"

namespace Map
{
// Without regions the index is 0, which GetPosition's range check turns into the invalid position.
ViewPosition::ViewPosition(const std::vector<RouteRegion>& regions)
    : m_regions(regions), m_current(static_cast<uint32_t>(regions.size() / 2))
{
}

Library::LONGPOSITION ViewPosition::GetPosition() const
{
    if (m_current >= m_regions.size() || m_regions[m_current].points.empty())
        return Library::LONGPOSITION::Invalid;
    const std::vector<Library::LONGPOSITION>& points = m_regions[m_current].points;
    return points[points.size() / 2];
}

void ViewPosition::Recompute(const Library::LONGRECT& visibleArea)
{
    m_visible.clear();
    for (size_t i = 0; i < m_regions.size(); ++i)
    {
        if (!m_regions[i].overlaps && visibleArea.IncludesAllOf(m_regions[i].rect))
            m_visible.push_back(i);
    }
    if (!m_visible.empty())
        m_current = static_cast<uint32_t>(m_visible[m_visible.size() / 2]);
}
}  // namespace Map
