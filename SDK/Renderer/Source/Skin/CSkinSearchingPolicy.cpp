/*
 * Flattens skin sets and their ancestors into one list, so that finding a key is a walk to the
 * first set that has it. Both policies expand generations through AddLevel; they differ in whether
 * each starting set is followed up alone or all together.
 */
#include "Renderer/Source/Skin/CSkinSearchingPolicy.h"

#include "Renderer/Source/Skin/CSkinSet.h"

#include <algorithm>

namespace Library
{
void CSkinSearchingPolicy::Init(std::vector<CSkinSet*> activeSkinSets)
{
    // The ordering methods append, so the old order must go first.
    m_vecSkinSets.clear();
    GetPriorityOrderSkinSets(activeSkinSets, m_vecSkinSets);
}

CSkinSet* CSkinSearchingPolicy::SearchEffectiveSkinSet(const Root::CString& key) const
{
    for (CSkinSet* skinSet : m_vecSkinSets)
    {
        if (skinSet->HasKey(key))
        {
            return skinSet;
        }
    }
    return nullptr;
}

std::vector<CSkinSet*> CSkinSearchingPolicy::AddLevel(std::vector<CSkinSet*>& order,
                                                      const std::vector<CSkinSet*>& level)
{
    std::vector<CSkinSet*> next;
    for (CSkinSet* skinSet : level)
    {
        // This also ends cycles among parents: a set met again adds no further parents, so the
        // levels run empty.
        if (skinSet == nullptr || std::find(order.begin(), order.end(), skinSet) != order.end())
        {
            continue;
        }
        order.push_back(skinSet);
        next.insert(next.end(), skinSet->GetParents().begin(), skinSet->GetParents().end());
    }
    return next;
}

namespace NSearchingPolicy
{
void DepthFirst::GetPriorityOrderSkinSets(const std::vector<CSkinSet*>& skinSets, std::vector<CSkinSet*>& order) const
{
    for (CSkinSet* skinSet : skinSets)
    {
        // The order is shared between the starting sets, so an ancestor common to A and B is
        // listed after A only.
        for (std::vector<CSkinSet*> level{skinSet}; !level.empty();)
        {
            level = AddLevel(order, level);
        }
    }
}

void BreadthFirst::GetPriorityOrderSkinSets(const std::vector<CSkinSet*>& skinSets,
                                            std::vector<CSkinSet*>& order) const
{
    for (std::vector<CSkinSet*> level = skinSets; !level.empty();)
    {
        level = AddLevel(order, level);
    }
}
}  // namespace NSearchingPolicy
}  // namespace Library
