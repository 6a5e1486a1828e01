#include "Routing/Source/Routing/Common/Adjacency/LoadAdjacentElements.h"

#include "Routing/Source/Routing/Common/Adjacency/Internal/Expansion.h"
#include "Routing/Source/Routing/Common/Adjacency/Internal/JunctionRequest.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"

#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"
#include "MapReader/Source/MapReader/Graph/TurnAngle.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <utility>

namespace RouteCompute
{
namespace
{
// The highest graph level a search climbs to.
constexpr int kTopSearchLevel = 3;
// The lower-graph-level value of a lone road on a coarse level: the next expansions descend without the distance
// test.
constexpr uint8_t kDescendFreely = 3;
constexpr uint16_t kAvoidedRoadLeaves = 5;

bool Exists(int levelOffset)
{
    return levelOffset > 0;  // -1: none
}

// A car turns back where it cannot go on, or where it may choose between roads; where the road merely goes on (one
// other road to take, as where two ways meet end to end) it goes on. open: the junction's roads that may be taken
// without a prohibited manoeuvre, whether the search keeps to them or not; the followers from first on are the
// junction's.
void DropNeedlessTurnBack(CandidateRoad incoming, const std::vector<uint32_t>& open,
                          std::vector<ElementCostContext>& followers, size_t first)
{
    const uint32_t back = incoming.EndRoad();
    std::optional<uint32_t> onlyOn;
    for (const uint32_t road : open)
    {
        if (road == back || onlyOn == road)
            continue;
        if (onlyOn)
            return;
        onlyOn = road;
    }
    if (!onlyOn)
        return;
    const auto turnsBack = [back](const ElementCostContext& follower) { return follower.Road().RoadOffset() == back; };
    followers.erase(std::remove_if(followers.begin() + static_cast<std::ptrdiff_t>(first), followers.end(), turnsBack),
                    followers.end());
}
}  // namespace

LoadAdjacentElements::LoadAdjacentElements(uint32_t* expansionCounter, MapReaderServiceProvider& maps,
                                           LogicBundle bundle, Routing::CAvoids* avoids,
                                           const Routing::CRouteComputeSettings& settings, bool ignoreOneWays)
    : LoadAdjacentElements(maps.Junctions(), expansionCounter, std::move(bundle), avoids, settings, ignoreOneWays)
{
}

LoadAdjacentElements::LoadAdjacentElements(std::shared_ptr<SearchJunctions> junctions, uint32_t* expansionCounter,
                                           LogicBundle bundle, Routing::CAvoids* avoids,
                                           const Routing::CRouteComputeSettings& settings, bool ignoreOneWays,
                                           EThresholds thresholds)
    : m_pAvoids(avoids), m_store(ignoreOneWays), m_bundle(std::move(bundle)),
      m_toTarget(From(m_bundle.m_targetPosition)), m_toStart(From(m_bundle.m_fromInfo.m_primaryPosition)),
      m_pExpansionCounter(expansionCounter), m_pMaps(&junctions->Provider()), m_pJunctions(std::move(junctions))
{
    if (thresholds == EThresholds::AroundTarget)
        m_distances.Compute(*m_pJunctions, m_bundle.m_toInfo, settings);
}

LoadAdjacentElements::LoadAdjacentElements(MapReaderServiceProvider& maps)
    : m_store(false), m_pMaps(&maps), m_pJunctions(maps.Junctions())
{
}

LoadAdjacentElements::LoadAdjacentElements(std::shared_ptr<SearchJunctions> junctions, Routing::CAvoids* avoids,
                                           bool ignoreOneWays)
    : m_pAvoids(avoids), m_store(ignoreOneWays), m_pMaps(&junctions->Provider()), m_pJunctions(std::move(junctions))
{
}

std::optional<LoadAdjacentElements::DistancesFrom> LoadAdjacentElements::From(const Library::LONGPOSITION_XYZ& position)
{
    return position.IsValid() ? std::optional<DistancesFrom>(position) : std::nullopt;
}

size_t LoadAdjacentElements::PositionHash::operator()(const Library::LONGPOSITION_XYZ& position) const
{
    return static_cast<size_t>(
        (uint64_t{static_cast<uint32_t>(position.lX)} << 32 | static_cast<uint32_t>(position.lY)) ^
        (uint64_t{static_cast<uint32_t>(position.lZ)} << 16));
}

const LoadAdjacentElements::EndDistances&
LoadAdjacentElements::EndDistancesOf(const Library::LONGPOSITION_XYZ& junction) const
{
    if (const EndDistances* known = m_endDistances.Find(junction))
        return *known;
    constexpr double kUnknown = std::numeric_limits<double>::max();
    // The junction's latitude terms serve both ends.
    const DistancesFrom::Terms terms = DistancesFrom::TermsOf(junction);
    return m_endDistances[junction] = {m_toTarget ? m_toTarget->To(junction, terms) : kUnknown,
                                       m_toStart ? m_toStart->To(junction, terms) : kUnknown};
}

void LoadAdjacentElements::FilterAdjacentElements(AdjacentElementFilteringContext& context,
                                                  std::vector<ElementCostContext>& result)
{
    if (context.m_pEntry == nullptr || context.m_bFilteredAll)
        return;
    const Routing::CRouteComputeSettings& settings = *context.m_pSettings;
    Expansion expansion(context, settings, *context.m_pEntry);
    const CandidateRoad incoming = expansion.incoming;
    expansion.level = incoming.Level();
    expansion.pedestrian = settings.m_routingSettings.m_eVehicle == Routing::Pedestrian;
    expansion.debug = settings.m_routingSettings.m_GenerateExtendedInfo;

    const std::shared_ptr<CAdjacentBuffer> junction =
        Read(incoming.ToPointOffset(), expansion.level, incoming.Iso(), expansion.pedestrian);
    if (!junction)
    {
        context.m_pEntry = nullptr;
        return;
    }
    m_store.Clear();
    m_store.Append(junction);

    expansion.nodeFlags = expansion.entry.GetNodeFlags();
    for (int i = 0; m_pAvoids != nullptr && m_pAvoids->HasTmpRoadAvoids() && i < m_store.Size(); ++i)
    {
        if (m_pAvoids->ExistAvoidedRoadFromJunction(m_store[i].Element()))
        {
            expansion.nodeFlags = kAvoidedRoadLeaves;
            break;
        }
    }
    expansion.lowerGraphLevel = expansion.entry.LowerGraphLevelFlag();
    if (m_store.Size() == 1 && expansion.level > 2)
        expansion.lowerGraphLevel = kDescendFreely;
    expansion.prohibitedOffset = static_cast<uint32_t>(junction->GetProhibitedOffset());

    Descend(*junction, expansion);
    const int finer = m_store.Size();
    if (!expansion.Flagged())
        Climb(*junction, expansion);
    const int loaded = m_store.Size();
    if (loaded > finer && ReplacesFinerTwins(expansion))
        m_store.DropFinerTwins(finer);

    const Library::LONGPOSITION_XYZ& start = incoming.From();
    const Library::LONGPOSITION_XYZ& end = incoming.To();
    if (!start.IsValid() || !end.IsValid())
        MORVA_LOG(Warn) << "Invalid position in PrepareDataForAngleMeasurement";
    expansion.cosLatitude = GraphGeometry::EastWestScale(start.lY);
    expansion.incomingVector = expansion.VectorFromIncomingStart(end);

    result.reserve(result.size() + static_cast<size_t>(m_store.Size()));
    // Counted on the finest level read, as the junction's roads are: with the coarse twins of its two roads counted
    // too, a node where the road merely goes on was a junction, and its bends were priced as turns.
    expansion.moreThanTwoRoads = m_store.FinestLevelSize() > 2;
    const size_t first = result.size();
    m_openRoads.clear();
    for (int i = 0; i < m_store.Size(); ++i)
    {
        // Filled in place: a context is large, and most candidates are kept.
        ElementCostContext& candidate = result.emplace_back();
        const ECandidate made = FillCandidate(i, expansion, candidate);
        if (made != ECandidate::Refused && candidate.m_nProhibitedOrder == 0)
            m_openRoads.push_back(candidate.Road().RoadOffset());
        if (made != ECandidate::Follower)
            result.pop_back();
    }
    if (!expansion.pedestrian)
        DropNeedlessTurnBack(incoming, m_openRoads, result, first);
    if (m_pExpansionCounter != nullptr)
        *m_pExpansionCounter += static_cast<uint32_t>(loaded);
}

// OpenStreetMap-based maps hold every road of a coarse level on the finer ones too, so a descent there replaces
// the roads; on other maps the roads of both levels become candidates.
void LoadAdjacentElements::Descend(const CAdjacentBuffer& junction, const Expansion& expansion)
{
    const Library::CIso& iso = expansion.incoming.Iso();
    const bool osm = m_pMaps->IsOsmProvider(iso);
    std::shared_ptr<CAdjacentBuffer> lower;
    const CAdjacentBuffer* last = &junction;
    for (int level = expansion.level; Exists(last->GetToDownLevelOffset()); --level)
    {
        const bool forceA = osm ? expansion.lowerGraphLevel != 0 && level > 0 && m_store.Size() < 2
                                : level > 1 && expansion.lowerGraphLevel != 0;
        lower = GoDown(last->GetToDownLevelOffset(), iso, level, expansion.context, forceA, expansion.Flagged(),
                       expansion.pedestrian);
        if (!lower)
            return;
        if (osm && lower->GetRoadsCount() > 0)
            m_store.Clear();
        m_store.Append(lower);
        last = lower.get();
    }
}

// Up to level 1 from T1 on, level 2 from T2, level 3 from T3 (by default a car's search climbs only from T3 on, see
// EGraphLevels); never above the level where the backward search met this branch, and only through interconnected
// levels.
void LoadAdjacentElements::Climb(const CAdjacentBuffer& junction, const Expansion& expansion)
{
    // A walker keeps to level 0: the coarser levels hold none of the footways and paths a walk takes, and the roads
    // closed to walkers cut them apart, so a walk that climbed lost its way ("no route" where a walk exists).
    using Levels = Routing::CRouteComputeSettings::EGraphLevels;
    const Levels levels = expansion.settings.m_eGraphLevels;
    const double distance = expansion.context.m_dDistanceToTarget;
    if (expansion.pedestrian || levels == Levels::Level0 ||
        (levels == Levels::FarFromTarget && distance < m_distances.T3()))
        return;
    const Library::CIso& iso = expansion.incoming.Iso();
    const PriorityFrontEntry* meeting = expansion.context.m_pMeetingEntry;
    std::shared_ptr<CAdjacentBuffer> upper;
    const CAdjacentBuffer* last = &junction;
    for (int level = expansion.level; Exists(last->GetToUpLevelOffset()); ++level)
    {
        if (meeting != nullptr && level >= meeting->GetGraphLevel())
            return;
        if (distance < m_distances.T1() || !m_pMaps->LevelInterconnected(iso, static_cast<unsigned char>(level + 1)))
            return;
        if (level >= 1 && distance < m_distances.T2())
            return;
        if (level >= 2 && !(level == 2 && distance >= m_distances.T3()))
            return;
        upper = GoUp(last->GetToUpLevelOffset(), iso, level, expansion.pedestrian);
        if (!upper)
            return;
        m_store.Append(upper);
        last = upper.get();
    }
}

// OpenStreetMap-based maps hold every road of a coarse level on level 0 too, and the builder never makes its coarse
// element the shorter: offered beside each other, the road on level 0 always wins its junction, and a long search
// never leaves level 0 (a 64 km drive over a dense grid expanded five times the junctions, and found a slower way).
// Far from the target, where the search climbs to its coarsest level (T3), the climbed roads replace their level-0
// twins, as a descent replaces the coarse roads; nearer, both stay candidates, so a drive may still leave a coarse
// road for a local one.
bool LoadAdjacentElements::ReplacesFinerTwins(const Expansion& expansion) const
{
    return expansion.context.m_dDistanceToTarget >= m_distances.T3() &&
           m_pMaps->IsOsmProvider(expansion.incoming.Iso());
}

bool LoadAdjacentElements::CanGoDown(const Library::CIso& iso, int level,
                                     const AdjacentElementFilteringContext& context) const
{
    if (level <= 0)
        return false;
    if (context.m_pMeetingEntry != nullptr && context.m_pMeetingEntry->GetGraphLevel() < level)
        return true;
    const double distance = context.m_dDistanceToTarget;
    // Near the target a car search is back on level 0 at the first junction.
    if (context.m_pSettings != nullptr &&
        context.m_pSettings->m_eGraphLevels == Routing::CRouteComputeSettings::EGraphLevels::FarFromTarget &&
        distance < m_distances.T3())
        return true;
    if (distance < m_distances.T1() || !m_pMaps->LevelInterconnected(iso, static_cast<unsigned char>(level)))
        return true;
    switch (level)
    {
    case 1:
        return false;
    case 2:
        return distance < m_distances.T2();
    case 3:
        return distance < m_distances.T2() || distance < m_distances.T3();
    default:
        return true;
    }
}

std::shared_ptr<CAdjacentBuffer> LoadAdjacentElements::GoDown(int lowerOffset, const Library::CIso& iso, int level,
                                                              const AdjacentElementFilteringContext& context,
                                                              bool forceA, bool forceB, bool pedestrian) const
{
    // Level 0 has nothing below it, whatever forces the step.
    if (level <= 0 || !(forceA || forceB || CanGoDown(iso, level, context)))
        return nullptr;
    return Read(static_cast<uint32_t>(lowerOffset), static_cast<uint8_t>(level - 1), iso, pedestrian);
}

std::shared_ptr<CAdjacentBuffer> LoadAdjacentElements::GoUp(int upperOffset, const Library::CIso& iso, int level,
                                                            bool pedestrian) const
{
    if (level >= kTopSearchLevel)
        return nullptr;
    return Read(static_cast<uint32_t>(upperOffset), static_cast<uint8_t>(level + 1), iso, pedestrian);
}

std::shared_ptr<CAdjacentBuffer> LoadAdjacentElements::Read(uint32_t offset, uint8_t level, const Library::CIso& iso,
                                                            bool pedestrian) const
{
    return m_pJunctions->Get(JunctionRequest(iso, offset, level, pedestrian));
}
}  // namespace RouteCompute
