#pragma once

#include "Routing/Source/Routing/Common/GeometryGeneration/GenerationFwd.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace RouteCompute
{
// One run of the motorized junction list over a route part: the candidate junction at each element boundary,
// roundabouts resolved, the junctions inside one intersection merged into one, U-turns of two close turns joined and
// turns back across a divided road told, street names filled. With old junctions (a regeneration) the run stops
// where the old list takes over.
class MotorizedJunctionList
{
public:
    using Junctions = std::vector<std::unique_ptr<Routing::CJunctionEntry>>;

    MotorizedJunctionList(MapReaderServiceProvider& provider, Routing::CComputeStatus& status,
                          Routing::CTrackWPPartInterface& part, RoadCache& roads, uint64_t partIndex,
                          Junctions oldJunctions, bool regenerating);

    // The list of the part; a stop ends it early with csEUserCanceled.
    Junctions Build();

private:
    // Raises m_index until a junction is accepted at it; null when the boundaries ran out.
    std::unique_ptr<Routing::CJunctionEntry> FindCandidate();
    // For a roundabout entry: the number of the exit taken; false when the ring runs into the end of the part.
    bool CountRoundaboutExits(Routing::CJunctionEntry& entry, bool& dropped);
    void SetRoundaboutExitType(Routing::CJunctionEntry& exit);
    void NameRoads(Routing::CJunctionEntry& junction);
    // False as Append.
    bool MergeIntersection(std::unique_ptr<Routing::CJunctionEntry> junction);
    // False when the regeneration reached the old junctions, which then end the list.
    bool Append(std::unique_ptr<Routing::CJunctionEntry> junction);
    // Whether the junction is one of the last junction's turn back across a divided road, which stands for it.
    bool WithinTheTurnBack(const Routing::CJunctionEntry& junction);
    // A turn to one side that turns back across a divided road becomes a U-turn (CarriagewayReturn.h).
    void TellTurnBack(Routing::CJunctionEntry& junction);
    void MoveOldJunctions();
    void Remove(size_t position);
    double DistanceAtEndOf(size_t element) const;
    bool PreviousIsNotRoundabout() const;

    MapReaderServiceProvider& m_provider;
    Routing::CComputeStatus& m_status;
    Routing::CTrackWPPartInterface& m_part;
    RoadCache& m_roads;
    const uint64_t m_nPartIndex;
    Junctions m_old;
    const bool m_bRegenerating;
    Junctions m_list;
    int32_t m_index = -1;               // the element that starts at the candidate junction
    uint8_t m_nRoundaboutExit = 0;      // the exit counter, from a roundabout entry to its exit
    // Where the last junction, a turn back across a divided road, is back on the road (CarriagewayReturn.h).
    std::optional<size_t> m_returnElement;
    Routing::CJunctionEntry m_scratch;  // the last candidate examined
};

// Degrees (0 to 180) between the chord of previous's incoming road and that of current's outgoing road, each taken
// away from its junction.
float _GetLastTwoAngleDiff(const Routing::CJunctionEntry* current, const Routing::CJunctionEntry* previous);

// The refinements of a junction appended on the same road: straight, easy and plain turns by the roads beside.
void RefineTurnOnSameRoad(Routing::CJunctionEntry& junction);
}  // namespace RouteCompute
