#pragma once

#include "Root/Source/String/CString.h"

#include <vector>

namespace Library
{
class CSkinSet;

// Turns the active skins into the order in which they and their ancestors answer a key: the first skin of the
// order that has the key answers it, whole. A skin reached twice is listed at its first place.
//
// Active A, B; A's parents P, Q; P's parent G; B's parents Q, R:
//   depth-first    A, P, Q, G, B, R   (each active skin followed by its ancestors, nearer generations first)
//   breadth-first  A, B, P, Q, R, G   (all active skins, then all their parents, then the grandparents)
class CSkinSearchingPolicy
{
public:
    virtual ~CSkinSearchingPolicy() = default;

    virtual void Init(std::vector<CSkinSet*> activeSkinSets);
    // Null when no skin of the order has the key.
    virtual CSkinSet* SearchEffectiveSkinSet(const Root::CString& key) const;
    // Appends the order of any list of skins (null entries skipped).
    virtual void GetPriorityOrderSkinSets(const std::vector<CSkinSet*>& skinSets,
                                          std::vector<CSkinSet*>& order) const = 0;

    const std::vector<CSkinSet*>& GetOrder() const { return m_vecSkinSets; }

protected:
    // Appends the skins of the level that the order lacks, in turn, and gives the next level: the parents of the
    // skins appended. A skin the order has already brought its ancestors in with it, so its parents are left out:
    // the order is the same, and a lattice of shared parents costs no more than its skins.
    static std::vector<CSkinSet*> AddLevel(std::vector<CSkinSet*>& order, const std::vector<CSkinSet*>& level);

private:
    std::vector<CSkinSet*> m_vecSkinSets;
};

namespace NSearchingPolicy
{
class DepthFirst final : public CSkinSearchingPolicy
{
public:
    void GetPriorityOrderSkinSets(const std::vector<CSkinSet*>& skinSets,
                                  std::vector<CSkinSet*>& order) const override;
};

class BreadthFirst final : public CSkinSearchingPolicy
{
public:
    void GetPriorityOrderSkinSets(const std::vector<CSkinSet*>& skinSets,
                                  std::vector<CSkinSet*>& order) const override;
};
}  // namespace NSearchingPolicy
}  // namespace Library
