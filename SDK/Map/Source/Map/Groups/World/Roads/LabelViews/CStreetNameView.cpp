/*
 * Builds one name view per street line on the first call that finds lines, then at each call
 * registers the views in range under a group chosen by road type.
 */
#include "Map/Source/Map/Groups/World/Roads/LabelViews/CStreetNameView.h"

#include "Map/Source/Map/Groups/World/Collections/CCollectionsGroup.h"

namespace Map
{
void CStreetNameView::Update(CRoadType::EType delimiter, CCollectionsGroup& collections,
                             const ProximityCheck& proximity, const Library::LONGRECT& area)
{
    const CStreetNameData& record = *m_Record;
    if (record.GetStreetLines().empty())
        return;
    if (!m_bMade)
    {
        // The collections are handed pointers to these elements, so the vector must not grow or be
        // refilled after this block.
        m_lineViews.reserve(record.GetStreetLines().size());
        for (const auto& line : record.GetStreetLines())
            m_lineViews.emplace_back(line, record.GetName(), record.GetType(), *m_pResources);
        m_bMade = true;
    }
    // The delimiter's own type still counts as major.
    const ECollectionGroup group =
        record.GetType() > delimiter ? ECollectionGroup::MinorStreetName : ECollectionGroup::StreetName;
    for (PolylineNameView& line : m_lineViews)
        if (line.IsValid(proximity, area))
            collections.AddCollectionDraw(&line, line.GetPosition(), group, static_cast<int>(record.GetType()));
}
}  // namespace Map
