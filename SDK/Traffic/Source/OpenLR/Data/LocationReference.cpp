/*
 * Builds a line reference and derives the rectangle that spans its points.
 */
#include "Traffic/Source/OpenLR/Data/LocationReference.h"

namespace OpenLR
{
CRawLineLocRef::CRawLineLocRef(uint32_t id, Points points, std::shared_ptr<CAbstractOffsets> offsets)
    : CRawLocationReference(CLocationType::LineLocation, id, nullptr, std::move(points)), m_pOffsets(std::move(offsets))
{
    // The parameter has been moved into the base, so the points are read back from there; an empty
    // list leaves the rectangle Invalid.
    const Points& all = GetLocationReferencePoints();
    if (all.empty())
        return;
    const Library::LONGPOSITION& first = all.front()->GetPosition();
    m_rcBoundaries = Library::LONGRECT(first.lX, first.lY, first.lX, first.lY);
    for (size_t i = 1; i < all.size(); ++i)
        m_rcBoundaries.Grow(all[i]->GetPosition().lX, all[i]->GetPosition().lY);
}
}  // namespace OpenLR
