/*
 * Builds a polyline location straight from a raw reference, without matching it to map roads, and
 * copies its polyline, bounds and style into a traffic entry.
 */
#include "Traffic/Source/OpenLR/Data/Location.h"
#include "Traffic/Source/OpenLR/Data/LocationReference.h"

namespace OpenLR
{
CUnmatchedLocation::CUnmatchedLocation(const std::shared_ptr<CRawLocationReference>& raw)
    : CAbstractLocation(raw->GetID(), CLocationType::LineLocation, nullptr, {})
{
    // A failed cast gives null, and an extended reference with empty geometry is treated alike:
    // the polyline then joins the reference points and m_style is left untouched.
    const auto* extended = dynamic_cast<const CRawLineLocExtendedRef*>(raw.get());
    if (extended && !extended->GetFullGeometry().empty())
    {
        m_vecPositions = extended->GetFullGeometry();
        m_style = extended->GetStyle();
    }
    else
    {
        for (const CAbstractLocationReferencePoint::Ptr& point : raw->GetLocationReferencePoints())
            m_vecPositions.push_back(point->GetPosition());
    }
    for (const Library::LONGPOSITION& position : m_vecPositions)
        m_rcBounds.Grow(position.lX, position.lY);
}

bool CUnmatchedLocation::FillInfo(const std::shared_ptr<Traffic::CTrafficEntry>& entry) const
{
    entry->m_rcBoundary = m_rcBounds;
    entry->m_vecPolyline = m_vecPositions;
    entry->GetStyle() = m_style;
    return true;
}
}  // namespace OpenLR
