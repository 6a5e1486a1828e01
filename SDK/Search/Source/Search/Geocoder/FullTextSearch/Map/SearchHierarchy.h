#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataTypes.h"

#include <array>
#include <memory>
#include <vector>

namespace Search
{
class CSearchPack;

// One type that occurs in the index, linked to its parent types and to the types that name it as a parent.
struct CSearchHierarchyNode
{
    SearchData::Type type = SearchData::Country;
    std::vector<CSearchHierarchyNode*> parents;   // in section order; at most kMaxParents
    std::vector<CSearchHierarchyNode*> children;  // in reading order
};

// The type hierarchy of a pack. Its section holds, for each type in type order, a count byte (255: the type does
// not occur) and that many parent types; a type may name only types read before it, or itself, and names of 9
// or more are dropped.
//
//   SearchHierarchy hierarchy(pack);
//   hierarchy.isValid({SearchData::Street, SearchData::City});  // streets below cities
class SearchHierarchy
{
public:
    // A hit keeps one link per parent type.
    static constexpr size_t kMaxParents = 4;
    // The types whose entries are the same in every map: their results are told apart across maps.
    static constexpr std::array<SearchData::Type, 2> m_uniqueTypesInResults = {SearchData::PoiCategory,
                                                                               SearchData::PoiCategoryGroup};
    static constexpr bool IsUniqueInResults(uint32_t type)
    {
        for (const SearchData::Type unique : m_uniqueTypesInResults)
        {
            if (type == unique)
                return true;
        }
        return false;
    }

    // Nine empty slots when the pack is unloaded or its section is empty. Throws pack_error for a section cut
    // short of its counts and for a type with more than kMaxParents parents.
    explicit SearchHierarchy(CSearchPack& pack);

    // Null for a type that does not occur (or 9 and more).
    const CSearchHierarchyNode* node(SearchData::Type type) const
    {
        return type < m_nodes.size() ? m_nodes[type].get() : nullptr;
    }

    // Whether the types of a combination can describe one result: not empty, not only address points, and among
    // the types present at most one without a child type present.
    bool isValid(const std::vector<SearchData::Type>& types) const;

private:
    void read(CSearchPack& pack);

    std::array<std::unique_ptr<CSearchHierarchyNode>, SearchData::kTypeCount> m_nodes;
};
}  // namespace Search
