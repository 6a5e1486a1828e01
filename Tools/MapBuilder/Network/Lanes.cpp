#include "MapBuilder/Network/Lanes.h"

#include "MapBuilder/Network/JunctionRoads.h"
#include "MapBuilder/Network/PlaneGeometry.h"
#include "MapBuilder/Network/RoadUse.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

namespace MapBuilder
{
namespace
{
constexpr uint8_t kBothWays = 0;
constexpr uint8_t kAlong = 1;
constexpr uint8_t kAgainst = 2;
constexpr uint32_t kDividerShift = 9;
constexpr uint32_t kEndingBit = 1u << 30;
// Bytes of a record: its length and head bytes, a lane word and one direction entry per lane, the count of
// connection sets, and per set its counts, one road offset and a byte per lane pair.
constexpr size_t kMaxRecordBytes = 256;
constexpr size_t kRecordBytes = 2;
constexpr size_t kLaneBytes = 6;
constexpr size_t kSetsBytes = 1;
constexpr size_t kSetBytes = 6;

// Turns on a scale from the sharpest right to a U-turn, straight on 0 and left positive.
constexpr int kReverse = 4;

int OrdinalOfTurn(double left)
{
    const double size = std::abs(left);
    const int side = left < 0 ? -1 : 1;
    if (size <= 20)
        return 0;
    if (size <= 50)
        return side;
    if (size <= 135)
        return 2 * side;
    if (size < 170)
        return 3 * side;
    return kReverse;
}

// clang-format off
constexpr std::pair<uint16_t, int> kArrowOrdinals[] = {
    {kArrowSharpRight, -3}, {kArrowRight, -2}, {kArrowSlightRight, -1}, {kArrowThrough, 0},
    {kArrowSlightLeft, 1},  {kArrowLeft, 2},   {kArrowSharpLeft, 3},    {kArrowReverse, kReverse},
};
// clang-format on

// How far an arrow points from a turn: two for each step, one more on the wrong side.
int Mismatch(int arrow, int turn)
{
    const auto side = [](int ordinal) { return ordinal < 0 ? -1 : ordinal > 0 ? 1 : 0; };
    return 2 * std::abs(arrow - turn) + (side(arrow) != side(turn) ? 1 : 0);
}
constexpr int kMaxMismatch = 3;

std::vector<RecordLane> RecordOf(const WayLanes& way)
{
    std::vector<RecordLane> lanes;
    const auto add = [&lanes](const TaggedLane& lane, uint8_t direction)
    {
        const uint32_t word = lane.arrows | static_cast<uint32_t>(lane.divider) << kDividerShift |
                              (lane.ending ? kEndingBit : 0);
        lanes.push_back({word, direction, lane.vehicles});
    };
    for (const TaggedLane& lane : way.forward)
        add(lane, kAlong);
    for (const TaggedLane& lane : way.bothWays)
        add(lane, kBothWays);
    for (auto lane = way.backward.rbegin(); lane != way.backward.rend(); ++lane)
        add(*lane, kAgainst);
    return lanes;
}

// The numbers of the lanes a driver takes along the road, rightmost first.
std::vector<uint8_t> DrivenLanes(const std::vector<RecordLane>& lanes, bool alongPoints)
{
    std::vector<uint8_t> driven;
    for (size_t lane = 0; lane < lanes.size(); ++lane)
    {
        if (lanes[lane].direction == kBothWays || lanes[lane].direction == (alongPoints ? kAlong : kAgainst))
            driven.push_back(static_cast<uint8_t>(lane + 1));
    }
    if (!alongPoints)
        std::reverse(driven.begin(), driven.end());
    return driven;
}

// The driven lanes (numbers, rightmost first) that lead into a turn.
std::vector<uint8_t> LanesInto(const std::vector<RecordLane>& lanes, const std::vector<uint8_t>& driven, int turn)
{
    std::map<int, std::vector<uint8_t>> byMismatch;
    for (const uint8_t lane : driven)
    {
        std::optional<int> best;
        for (const auto& [arrow, ordinal] : kArrowOrdinals)
        {
            if (lanes[lane - 1].word & arrow)
                best = std::min(best.value_or(Mismatch(ordinal, turn)), Mismatch(ordinal, turn));
        }
        if (best && *best <= kMaxMismatch)
            byMismatch[*best].push_back(lane);
    }
    if (!byMismatch.empty())
        return byMismatch.begin()->second;
    const auto unmarked = [&lanes](uint8_t lane) { return (lanes[lane - 1].word & 0x1FF) == 0; };
    std::vector<uint8_t> into;
    if (std::abs(turn) <= 1)
        std::copy_if(driven.begin(), driven.end(), std::back_inserter(into), unmarked);
    else if (turn < 0 && unmarked(driven.front()))
        into.push_back(driven.front());
    else if (turn > 0 && unmarked(driven.back()))
        into.push_back(driven.back());
    return into;
}

// Lane pairs from the lanes led in to the lanes reached, both rightmost first, lined up on the right (on the left
// for a left turn).
std::vector<std::pair<uint8_t, uint8_t>> Pairs(std::vector<uint8_t> from, std::vector<uint8_t> to, bool fromLeft)
{
    if (fromLeft)
    {
        std::reverse(from.begin(), from.end());
        std::reverse(to.begin(), to.end());
    }
    std::vector<std::pair<uint8_t, uint8_t>> pairs;
    for (size_t lane = 0; lane < std::max(from.size(), to.size()); ++lane)
        pairs.emplace_back(from[std::min(lane, from.size() - 1)], to[std::min(lane, to.size() - 1)]);
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

// A road that leaves the junction: its turn in degrees, left positive, and on the scale of the arrows.
struct Exit
{
    const RoadAtJunction* leaving = nullptr;
    double left = 0;
    int turn = 0;
};

// Roads that all go nearly straight on diverge: the rightmost of them is a slight right turn and, of three or more,
// the leftmost a slight left one, as their arrows are marked.
void TellDivergesApart(std::vector<Exit>& exits)
{
    std::vector<Exit*> straight;
    for (Exit& exit : exits)
    {
        exit.turn = OrdinalOfTurn(exit.left);
        if (exit.turn == 0)
            straight.push_back(&exit);
    }
    if (straight.size() < 2)
        return;
    std::sort(straight.begin(), straight.end(), [](const Exit* a, const Exit* b) { return a->left < b->left; });
    straight.front()->turn = -1;
    if (straight.size() >= 3)
        straight.back()->turn = 1;
}

class Connector
{
public:
    Connector(const RoadNetwork& network, const std::map<uint32_t, size_t>& recordOf, RoadGuidance& guidance)
        : m_network(network), m_recordOf(recordOf), m_guidance(guidance)
    {
    }

    void Connect(uint32_t junction)
    {
        const std::vector<RoadAtJunction>& roads = m_network.junctions[junction].roads;
        const auto forCars = [this](const RoadAtJunction& entry)
        { return IsForCars(m_network.roads[entry.road].attributes); };
        if (std::count_if(roads.begin(), roads.end(), forCars) < 3)
            return;
        for (const RoadAtJunction& entering : roads)
        {
            const Road& from = m_network.roads[entering.road];
            const auto record = m_recordOf.find(entering.road);
            if (record == m_recordOf.end() || !forCars(entering) || !EntersAt(from, entering))
                continue;
            RoadLanes& lanes = m_guidance.lanes[record->second];
            // A road that ends at the junction comes in along its points.
            const std::vector<uint8_t> driven = DrivenLanes(lanes.lanes, entering.reversed);
            if (driven.empty())
                continue;
            std::vector<Exit> exits;
            for (const RoadAtJunction& leaving : roads)
            {
                const Road& to = m_network.roads[leaving.road];
                if (leaving.road != entering.road && forCars(leaving) && LeavesAt(to, leaving) &&
                    !TurnBanned(m_network, junction, entering.road, leaving.road))
                    exits.push_back({&leaving, -TurnOf(BearingInto(from, entering), BearingAway(to, leaving)), 0});
            }
            TellDivergesApart(exits);
            std::vector<std::vector<uint8_t>> intoOf;
            std::vector<bool> ledAway(lanes.lanes.size() + 1, false);
            for (const Exit& exit : exits)
            {
                intoOf.push_back(LanesInto(lanes.lanes, driven, exit.turn));
                for (const uint8_t lane : intoOf.back())
                    ledAway[lane] = true;
            }
            for (size_t k = 0; k < exits.size(); ++k)
            {
                const RoadAtJunction& leaving = *exits[k].leaving;
                const std::vector<uint8_t> reached = LanesReached(leaving);
                std::vector<std::pair<uint8_t, uint8_t>> pairs;
                // The same way driven on: its record's lanes in the same direction.
                if (m_network.roads[leaving.road].way == from.way && reached == driven)
                    pairs = OnTheWaysNextRoad(driven, intoOf[k], ledAway);
                else if (!intoOf[k].empty())
                    pairs = Pairs(intoOf[k], reached, exits[k].turn > 0);
                if (!pairs.empty())
                    Add(lanes, {leaving.road, std::move(pairs)});
            }
        }
    }

private:
    // The way's next road has the way's lanes, so each lane goes on in itself: those whose arrows lead there, and
    // those whose arrows lead into no road of this junction (they hold for a junction further along the way). A
    // lane that none goes on in, as an exit lane that begins past the last exit, is reached from the nearest lane
    // that does, the right one of two as near. Lined up on the right instead, the through lanes each moved a lane
    // to the right, into the next exit's lane.
    static std::vector<std::pair<uint8_t, uint8_t>> OnTheWaysNextRoad(const std::vector<uint8_t>& driven,
                                                                      const std::vector<uint8_t>& into,
                                                                      const std::vector<bool>& ledAway)
    {
        std::vector<size_t> goOn;  // positions in driven
        for (size_t at = 0; at < driven.size(); ++at)
        {
            if (!ledAway[driven[at]] || std::find(into.begin(), into.end(), driven[at]) != into.end())
                goOn.push_back(at);
        }
        std::vector<std::pair<uint8_t, uint8_t>> pairs;
        for (size_t at = 0; at < driven.size() && !goOn.empty(); ++at)
        {
            const auto across = [at](size_t from) { return from > at ? from - at : at - from; };
            const size_t nearest = *std::min_element(goOn.begin(), goOn.end(),
                                                     [&across](size_t a, size_t b) { return across(a) < across(b); });
            pairs.emplace_back(driven[nearest], driven[at]);
        }
        std::sort(pairs.begin(), pairs.end());
        return pairs;
    }

    // The lanes of the road leaving the junction, rightmost first; the one lane of a road without a record.
    std::vector<uint8_t> LanesReached(const RoadAtJunction& leaving) const
    {
        const auto record = m_recordOf.find(leaving.road);
        std::vector<uint8_t> reached;
        if (record != m_recordOf.end())
            reached = DrivenLanes(m_guidance.lanes[record->second].lanes, !leaving.reversed);
        if (reached.empty())
            reached.push_back(1);
        return reached;
    }

    void Add(RoadLanes& lanes, LaneConnection connection)
    {
        size_t bytes = kRecordBytes + kLaneBytes * lanes.lanes.size() + kSetsBytes;
        for (const LaneConnection& set : lanes.connections)
            bytes += kSetBytes + set.pairs.size();
        if (bytes + kSetBytes + connection.pairs.size() > kMaxRecordBytes)
        {
            ++m_guidance.connectionsLeftOut;
            return;
        }
        lanes.connections.push_back(std::move(connection));
    }

    const RoadNetwork& m_network;
    const std::map<uint32_t, size_t>& m_recordOf;
    RoadGuidance& m_guidance;
};
}  // namespace

void AddLanes(RoadNetwork& network, const GuidanceExtract& extract, RoadGuidance& guidance, ELaneCounts counts)
{
    if (counts == ELaneCounts::Leave)
        guidance.countedWaysLeftOut = static_cast<uint64_t>(std::count_if(
            extract.wayLanes.begin(), extract.wayLanes.end(), [](const auto& way) { return way.second.derived; }));
    std::map<uint32_t, size_t> recordOf;  // by road
    for (uint32_t road = 0; road < network.roads.size(); ++road)
    {
        const auto way = extract.wayLanes.find(network.roads[road].way);
        if (way == extract.wayLanes.end() || (way->second.derived && counts == ELaneCounts::Leave))
            continue;
        recordOf.emplace(road, guidance.lanes.size());
        guidance.lanes.push_back({road, RecordOf(way->second), {}, way->second.derived});
        network.roads[road].attributes.lanes = true;
    }
    Connector connector(network, recordOf, guidance);
    for (uint32_t junction = 0; junction < network.junctions.size(); ++junction)
        connector.Connect(junction);
}
}  // namespace MapBuilder
