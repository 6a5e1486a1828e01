/*
 * Builds the graph of parent and child types from a pack's hierarchy section and answers from it
 * whether a set of types fits together. The constructor reads the section once; isValid then works
 * on the child links alone, without the pack. The slot array owns the nodes, and the links between
 * them are plain pointers into it.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchHierarchy.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CSearchPack.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchPackError.h"

#include <algorithm>
#include <string>

namespace Search
{
SearchHierarchy::SearchHierarchy(CSearchPack& pack)
{
    read(pack);
}

void SearchHierarchy::read(CSearchPack& pack)
{
    auto reader = pack.getReader();
    if (!reader || !reader->seekHierarchy(0))
        return;
    for (uint32_t type = 0; type < SearchData::kTypeCount; ++type)
    {
        uint8_t count = 255;
        if (!reader->readValue(count))
            RefusePack(pack.GetIso(), "the hierarchy ends before type " + std::to_string(type));
        if (count == 255)
        {
            m_nodes[type].reset();
            continue;
        }
        auto node = std::make_unique<CSearchHierarchyNode>();
        node->type = static_cast<SearchData::Type>(type);
        // Stored before its parents are read, so a type that names itself finds its own node
        // below.
        m_nodes[type] = std::move(node);
        for (uint8_t i = 0; i < count; ++i)
        {
            uint8_t parent = 0;
            if (!reader->readValue(parent))
                RefusePack(pack.GetIso(), "the hierarchy ends inside the parents of type " + std::to_string(type));
            // The range test comes first because the byte indexes m_nodes. A dropped name does not
            // count towards kMaxParents: five names with one dropped still pass.
            if (parent >= SearchData::kTypeCount || !m_nodes[parent])
                continue;
            if (m_nodes[type]->parents.size() == kMaxParents)
                RefusePack(pack.GetIso(), "type " + std::to_string(type) + " has more than 4 parent types");
            m_nodes[type]->parents.push_back(m_nodes[parent].get());
            m_nodes[parent]->children.push_back(m_nodes[type].get());
        }
    }
}

bool SearchHierarchy::isValid(const std::vector<SearchData::Type>& types) const
{
    if (types.empty() ||
        std::all_of(types.begin(), types.end(), [](SearchData::Type t) { return t == SearchData::AddressPoint; }))
        return false;
    // Indexed by type, so a duplicate counts once, and a type the pack lacks stays null and is
    // skipped below.
    std::array<const CSearchHierarchyNode*, SearchData::kTypeCount> present{};
    for (const SearchData::Type type : types)
    {
        if (type < SearchData::kTypeCount)
            present[type] = m_nodes[type].get();
    }
    int withoutChild = 0;
    for (const CSearchHierarchyNode* node : present)
    {
        if (node == nullptr)
            continue;
        // If Street names City as a parent, {City, Street} leaves only Street without a present
        // child and passes. Two siblings alone both lack one, and the second ends the check.
        const bool hasChild =
            std::any_of(node->children.begin(), node->children.end(),
                        [&present](const CSearchHierarchyNode* child) { return present[child->type] != nullptr; });
        if (!hasChild && ++withoutChild > 1)
            return false;
    }
    return true;
}
}  // namespace Search
