/*
 * Keeps one record per distinct street name or road sign and the label views that show them,
 * grouped by map view and road type. Merging changes the records first and then extends the view
 * lists already made, while a list not yet made is filled from the records when a view first asks
 * for it. Street lines are computed on copies and handed back by position, which works because
 * records keep their index.
 */
#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadTileLabels.h"

#include <algorithm>
#include <iterator>

namespace Map
{
namespace
{
// The list's views, made on the first call from every record of the type.
template <class Flag, class Record>
auto& ViewsOf(Flag& list, std::vector<Record>& records, CRoadLabelResources& resources, CRoadType::EType type)
{
    // The flag, not emptiness, marks a list as made: a type without records yields an empty list
    // that is not searched for again.
    if (!list.built)
    {
        for (size_t index = 0; index < records.size(); ++index)
            if (records[index].GetType() == type)
                list.views.emplace_back(resources, CVectorPtr<Record>(records, index));
        list.built = true;
    }
    return list.views;
}
}  // namespace

void CRoadTileLabels::MergeStreetNames(std::vector<CStreetNameData> streetNames)
{
    for (CStreetNameData& street : streetNames)
    {
        // Two pieces of one name and road type end as one record, while the same name on another
        // road type stays a second record.
        const auto same = std::find_if(m_streetNames.begin(), m_streetNames.end(), [&](const CStreetNameData& kept) {
            return *kept.GetName() == *street.GetName() && kept.GetType() == street.GetType();
        });
        if (same != m_streetNames.end())
        {
            // The views name the record by index, so a merge in place needs no change to any list.
            same->Merge(std::move(street));
            continue;
        }
        m_streetNames.push_back(std::move(street));
        const size_t index = m_streetNames.size() - 1;
        // Only lists already made get the new view. Adding it to an unmade list would show the
        // record twice, since making the list later goes through all records.
        for (auto& [viewId, per] : m_views)
            if (auto list = per.streetNames.find(m_streetNames[index].GetType());
                list != per.streetNames.end() && list->second.built)
                list->second.views.emplace_back(*per.resources, CVectorPtr<CStreetNameData>(m_streetNames, index));
    }
}

void CRoadTileLabels::MergeRoadSigns(std::vector<CRoadSignData> roadSigns)
{
    for (CRoadSignData& sign : roadSigns)
    {
        const auto same = std::find_if(m_roadSigns.begin(), m_roadSigns.end(), [&](const CRoadSignData& kept) {
            return kept.GetKey() == sign.GetKey();
        });
        if (same == m_roadSigns.end())
        {
            m_roadSigns.push_back(std::move(sign));
            AddSignViews(m_roadSigns.size() - 1);
            continue;
        }
        // Read before the merge, which can change the type; the old value is the key of the lists
        // that still hold the views.
        const CRoadType::EType before = same->GetType();
        same->Merge(std::move(sign));
        if (same->GetType() == before)
            continue;
        // Its views move to the list of its new road type.
        const size_t index = static_cast<size_t>(same - m_roadSigns.begin());
        // For example, if sign 2 changes type, its view leaves the old type's list in each map
        // view and is appended to the new type's list where that one is made.
        for (auto& [viewId, per] : m_views)
            if (auto list = per.roadSigns.find(before); list != per.roadSigns.end())
                std::erase_if(list->second.views, [&](const CRoadSignView& view) { return &view.GetRecord() == &*same; });
        AddSignViews(index);
    }
}

void CRoadTileLabels::AddSignViews(size_t index)
{
    for (auto& [viewId, per] : m_views)
        if (auto list = per.roadSigns.find(m_roadSigns[index].GetType());
            list != per.roadSigns.end() && list->second.built)
            list->second.views.emplace_back(*per.resources, CVectorPtr<CRoadSignData>(m_roadSigns, index));
}

// Works on its own copies and touches no member, which lets it run away from the engine thread.
// Each record yields one entry, even an empty one, so that positions still match on return.
CRoadTileLabels::StreetLinesOfRecords CRoadTileLabels::BuildStreetLines(std::vector<CStreetNameData> records)
{
    StreetLinesOfRecords lines;
    lines.reserve(records.size());
    for (CStreetNameData& street : records)
    {
        street.ComputePolylines();
        lines.push_back(street.GetStreetLines());
    }
    return lines;
}

void CRoadTileLabels::AdoptStreetLines(StreetLinesOfRecords lines)
{
    // Records may have been appended since the copies were taken: with 5 entries for 7 records,
    // the last two are left as they are.
    for (size_t index = 0; index < lines.size() && index < m_streetNames.size(); ++index)
        m_streetNames[index].AdoptStreetLines(std::move(lines[index]));
}

std::vector<CStreetNameView>& CRoadTileLabels::GetStreetNameViews(uint32_t viewId, CRoadLabelResources& resources,
                                                                  CRoadType::EType type)
{
    PerView& per = m_views[viewId];
    // Kept for views that later merges add, so the resources must outlive those merges. Views
    // already made are not rebuilt when another object is passed.
    per.resources = &resources;
    return ViewsOf(per.streetNames[type], m_streetNames, resources, type);
}

std::vector<CRoadSignView>& CRoadTileLabels::GetRoadSignViews(uint32_t viewId, CRoadLabelResources& resources,
                                                              CRoadType::EType type)
{
    PerView& per = m_views[viewId];
    per.resources = &resources;
    return ViewsOf(per.roadSigns[type], m_roadSigns, resources, type);
}

size_t CRoadTileLabels::GetSize() const
{
    // Ten records whose first reports 200 bytes count as 2000; the empty check guards front().
    size_t size = m_streetNames.empty() ? 0 : m_streetNames.size() * m_streetNames.front().GetSize();
    size += m_roadSigns.empty() ? 0 : m_roadSigns.size() * m_roadSigns.front().GetSize();
    for (const auto& [viewId, per] : m_views)
    {
        for (const auto& [type, list] : per.streetNames)
            size += list.views.size() * sizeof(CStreetNameView);
        for (const auto& [type, list] : per.roadSigns)
            size += list.views.size() * sizeof(CRoadSignView);
    }
    return size;
}
}  // namespace Map
