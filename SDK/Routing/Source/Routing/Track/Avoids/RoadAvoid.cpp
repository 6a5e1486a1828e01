/*
 * Stores and finds directed road avoids in three steps: the graph level picks an array slot, the
 * map code picks a CRoadAvoidEntry, and the (from, to) pair picks the avoid. Lookups return
 * copies, and a miss at any step gives a default CRoadAvoid, whose validity flag is what the Exist
 * methods test.
 */
#include "Routing/Source/Routing/Track/Avoids/RoadAvoid.h"

#include "MapReader/Source/MapReader/Graph/GraphElement.h"

CRoadAvoid::CRoadAvoid(uint32_t fromPointOffset, uint32_t toPointOffset, uint8_t graphLevel, float penalty,
                       const Library::CIso& iso, ERoadDimensionalRestrictions restriction, bool testMessage,
                       double valueSeconds)
    : m_bValid(true),
      m_nFromPointOffset(fromPointOffset),
      m_nToPointOffset(toPointOffset),
      m_nGraphLevel(graphLevel),
      m_fPenalty(penalty),
      m_iso(iso),
      m_eRestriction(restriction),
      m_bTestMessage(testMessage),
      m_dValueSeconds(valueSeconds)
{
}

CRoadAvoid& CRoadAvoid::operator+=(const CRoadAvoid& other)
{
    // The check looks at the penalty before adding, so the sum may pass the limit: 150 plus 100
    // gives 250, and a further 50 then changes nothing.
    if (m_fPenalty < kFullAvoid)
    {
        m_fPenalty += other.m_fPenalty;
    }
    return *this;
}

void CRoadAvoidEntry::Add(const CRoadAvoid& avoid)
{
    // try_emplace leaves a known pair as it is, so the order of adding counts: 200 then 50 stays
    // 200, but 50 then 200 becomes 250.
    const auto [stored, added] = m_mapAvoids.try_emplace({avoid.GetFromPointOffset(), avoid.GetToPointOffset()}, avoid);
    if (!added)
    {
        stored->second += avoid;
    }
}

CRoadAvoid CRoadAvoidEntry::IsAvoid(Key key) const
{
    const auto found = m_mapAvoids.find(key);
    return found == m_mapAvoids.end() ? CRoadAvoid() : found->second;
}

void CRoadAvoids::AddAvoid(const CRoadAvoid& avoid)
{
    if (avoid.GetGraphLevel() < kLevels)
    {
        m_arrLevels[avoid.GetGraphLevel()][avoid.GetMapIso()].Add(avoid);
        m_bEmpty = false;
    }
}

CRoadAvoid CRoadAvoids::IsAvoid(const CGraphElement& element) const
{
    // The pair is ordered: an avoid from 7 to 9 does not match an element running from 9 to 7.
    return IsAvoid({element.m_nFromPointOffset, element.GetToPointOffset()}, element.GetGraphLevel(), element.GetIso());
}

CRoadAvoid CRoadAvoids::IsAvoid(const std::shared_ptr<CGraphElement>& element) const
{
    return element ? IsAvoid(*element) : CRoadAvoid();
}

CRoadAvoid CRoadAvoids::IsAvoid(const CRoadAvoidEntry::Key& offsets, uint8_t graphLevel,
                                const Library::CIso& iso) const
{
    if (graphLevel >= kLevels)
    {
        return CRoadAvoid();
    }
    const auto& level = m_arrLevels[graphLevel];
    // Most searches have no road avoids: nothing to hash.
    if (level.empty())
    {
        return CRoadAvoid();
    }
    const auto found = level.find(iso);
    return found == level.end() ? CRoadAvoid() : found->second.IsAvoid(offsets);
}

bool CRoadAvoids::ExistRoadAvoid(const CGraphElement& element) const
{
    return IsAvoid(element).IsValid();
}

bool CRoadAvoids::ExistRoadAvoid(const std::shared_ptr<CGraphElement>& element) const
{
    return IsAvoid(element).IsValid();
}

void CRoadAvoids::RemoveAll()
{
    for (auto& level : m_arrLevels)
    {
        level.clear();
    }
    // Reset together with the levels, since CAvoids::IsAvoided skips its lookup on this flag.
    m_bEmpty = true;
}
