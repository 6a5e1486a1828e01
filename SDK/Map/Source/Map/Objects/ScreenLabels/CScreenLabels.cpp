/*
 * Answers a tap by testing the point against each stored rectangle in turn and copying the hits,
 * so the result outlives a later Release.
 */
#include "Map/Source/Map/Objects/ScreenLabels/CScreenLabels.h"

namespace Map
{
std::vector<CScreenLabel> CScreenLabels::GetLabels(const Library::CPoint& point) const
{
    std::vector<CScreenLabel> hits;
    for (const CScreenLabel& label : m_vecLabels)
    {
        const Library::CRect& rect = label.GetRect();
        if (point.x >= rect.left && point.y >= rect.top && point.x <= rect.right && point.y <= rect.bottom)
            hits.push_back(label);
    }
    return hits;
}
}  // namespace Map
