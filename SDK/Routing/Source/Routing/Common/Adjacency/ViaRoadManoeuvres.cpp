/*
 * Decides whether an arrival onto a road must be kept apart from the others because a prohibited
 * manoeuvre at the road's far end begins on the road it came by. WayIn compares the candidate and
 * the entry with the road pairs AtEndOf returns for that junction. AtEndOf answers from
 * m_atJunction or has ReadAtEndOf gather the pairs from the junction's records into m_known.
 * m_atJunction holds only pointers to lists in m_known or to kNone, so a list must not be erased
 * while it is referred to there.
 */
#include "Routing/Source/Routing/Common/Adjacency/ViaRoadManoeuvres.h"

#include "Routing/Source/Routing/Common/Adjacency/Internal/JunctionRequest.h"
#include "Routing/Source/Routing/Common/ExtendedInfo/NodeKey.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/MapAccess/SearchJunctions.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"
#include "Routing/Source/Routing/Track/Waypoints/ProhibitedManoeuvres.h"

#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"
#include "MapReader/Source/MapReader/Graph/ProhibitedManeuver.h"

#include <algorithm>
#include <memory>

namespace RouteCompute
{
namespace
{
// The manoeuvres of a record (runs of road ids, each closed by an empty id) that run over a via road, by their
// last two roads.
template <class LastTwo> void AddViaManoeuvres(const std::vector<MapReader::CObjectId>& roads, std::vector<LastTwo>& into)
{
    // The index runs one past the end so that a last run without a closing empty id still counts.
    // The ids A, B, C, empty, D give the pair (B, C) at i = 3; begin becomes 4, and D alone at i =
    // 5 is too short.
    size_t begin = 0;
    for (size_t i = 0; i <= roads.size(); ++i)
    {
        if (i < roads.size() && !roads[i].IsEmpty())
            continue;
        if (i - begin >= 2)
            into.push_back({roads[i - 2], roads[i - 1]});
        begin = i + 1;
    }
}
}  // namespace

const std::vector<ViaRoadManoeuvres::LastTwo> ViaRoadManoeuvres::kNone;

uint32_t ViaRoadManoeuvres::WayIn(CandidateRoad road, const PriorityFrontEntry& entry)
{
    const std::vector<LastTwo>& manoeuvres = AtEndOf(road);
    if (manoeuvres.empty())
        return kAnyWayIn;
    const MapReader::CObjectId via = Utils::ManoeuvreRoadOf(road);
    const MapReader::CObjectId before = Utils::ManoeuvreRoadOf(entry.Road());
    // A longer manoeuvre matches on its last two roads alone, whatever was driven before them.
    const bool begins = std::any_of(manoeuvres.begin(), manoeuvres.end(), [&](const LastTwo& manoeuvre)
                                    { return manoeuvre.via == via && manoeuvre.before == before; });
    return begins ? entry.Road().EndRoad() : kAnyWayIn;
}

size_t ViaRoadManoeuvres::JunctionKeyHash::operator()(const JunctionKey& key) const noexcept
{
    // Multiplying by an odd number keeps different map and offset pairs different in 64 bits; the
    // level then alters only the low bits.
    return static_cast<size_t>((uint64_t{key.iso} << 32 | key.offset) * 0x9E3779B97F4A7C15ULL ^ key.level);
}

const std::vector<ViaRoadManoeuvres::LastTwo>& ViaRoadManoeuvres::AtEndOf(CandidateRoad road)
{
    const uint64_t generation = m_junctions.Provider().GetMapsGeneration();
    if (generation != m_nMapsGeneration)
    {
        m_atJunction.Clear();
        m_nMapsGeneration = generation;
    }
    const JunctionKey key{road.Iso().GetPacked(), road.ToPointOffset(), road.Level()};
    if (const std::vector<LastTwo>* const* known = m_atJunction.Find(key))
        return **known;
    const std::vector<LastTwo>* manoeuvres = ReadAtEndOf(road);
    // A junction that read as nothing is asked again, as the junctions' read asks again.
    if (manoeuvres == nullptr)
        return kNone;
    m_atJunction[key] = manoeuvres;
    return *manoeuvres;
}

const std::vector<ViaRoadManoeuvres::LastTwo>* ViaRoadManoeuvres::ReadAtEndOf(CandidateRoad road)
{
    const std::shared_ptr<CAdjacentBuffer> junction =
        m_junctions.Get(JunctionRequest(road.Iso(), road.ToPointOffset(), road.Level(), false));
    if (!junction)
        return nullptr;
    // Unlike null, the address of kNone is remembered by AtEndOf, so a junction without manoeuvres
    // is not read again until the maps generation changes.
    if (junction->GetProhibitedOffset() <= 0)
        return &kNone;
    const int block = junction->GetProhibitedOffset();
    // Junctions of one map that name the same block share one list, whatever their level.
    const uint64_t key = uint64_t{road.Iso().GetPacked()} << 32 | static_cast<uint32_t>(block);
    if (const auto known = m_known.find(key); known != m_known.end())
        return &known->second;
    // References to unordered_map elements survive later insertions, so m_atJunction can keep this
    // list's address.
    std::vector<LastTwo>& manoeuvres = m_known[key];
    CGraphElement element;
    bool leaving = true;
    bool arriving = true;
    for (unsigned char i = 0; i < junction->GetRoadsCount(); ++i)
    {
        if (!junction->GetGraphElement(i, leaving, arriving, true, element) ||
            element.m_attributes.GetAttribute(MapReader::Prohibited) == 0)
            continue;
        const std::shared_ptr<const MapReader::ProhibitedManeuver> record =
            m_junctions.Provider().GetProhibitedManeuver(block, road.Iso(), element.GetRoadId(), false);
        if (record && record->maxSequenceLength >= 2)
            AddViaManoeuvres(record->roadIds, manoeuvres);
    }
    return &manoeuvres;
}
}  // namespace RouteCompute
