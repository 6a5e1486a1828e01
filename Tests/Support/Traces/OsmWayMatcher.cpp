/*
 * Finds which OSM way segments a series of fixes drove along. The constructor sorts the drivable
 * segments into grid cells; Match looks up candidates near each fix and links them to those of the
 * fix before by the drive between them, which DriveFrom searches and DriveTo measures. Once the
 * best chain is known, AddDrive searches again along it and collects segments into the driven set,
 * which Drove then asks about single points. Driven segments are stored with the smaller node
 * first, so whoever reads or fills that set has to go through Unordered.
 */
#include "Support/Traces/OsmWayMatcher.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <queue>
#include <unordered_map>

namespace MorvaTest::Traces
{
namespace
{
constexpr int32_t kCell = 200;                     // 1e-5 degree: about 220 m of latitude
constexpr double kMetresPerUnit = 1.1131949079327;  // of 1e-5 degree on the equator's great circle
constexpr double kNone = std::numeric_limits<double>::infinity();
// A step back along a one-way segment that noise alone makes: the vehicle stood.
constexpr double kNoiseStepBack = 10.0;  // metres
// Each candidate costs a search of its own when the next fix is linked, so this also bounds the
// searches per fix.
constexpr size_t kMostCandidates = 12;

// Metres on a plane tangent at the first point's latitude: fine over the few hundred metres it measures.
struct Plane
{
    // A degree of longitude shrinks with the cosine of the latitude: at 60 degrees one unit is
    // about 0.56 m east but 1.11 m north.
    explicit Plane(double latitudeUnits) : xScale(kMetresPerUnit * std::cos(latitudeUnits / 1e5 * M_PI / 180.0)) {}
    double X(double units) const { return units * xScale; }
    double Y(double units) const { return units * kMetresPerUnit; }
    double xScale;
};

double Metres(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b)
{
    // The mean latitude makes the result the same in both directions.
    const Plane plane((a.lY + b.lY) / 2.0);
    return std::hypot(plane.X(b.lX - a.lX), plane.Y(b.lY - a.lY));
}

// The pairs (7, 3) and (3, 7) both become (3, 7), so a segment is one entry whichever way it was
// driven.
OsmWayMatcher::Segment Unordered(OsmWayMatcher::NodeId a, OsmWayMatcher::NodeId b)
{
    return a < b ? OsmWayMatcher::Segment{a, b} : OsmWayMatcher::Segment{b, a};
}

// Where on the segment the point is nearest, 0 at its first node and 1 at its second, and how far it is.
std::pair<double, double> Projection(const Library::DOUBLEPOSITION& point, const Library::LONGPOSITION& a,
                                     const Library::LONGPOSITION& b)
{
    const Plane plane(point.lY);
    const double bx = plane.X(b.lX - a.lX);
    const double by = plane.Y(b.lY - a.lY);
    const double px = plane.X(point.lX - a.lX);
    const double py = plane.Y(point.lY - a.lY);
    const double length2 = bx * bx + by * by;
    // Clamping gives exactly 0 or 1 for a point beyond an end, which Node() relies on to tell a
    // node from a place between. A segment without length counts as its first node.
    const double t = length2 > 0.0 ? std::clamp((px * bx + py * by) / length2, 0.0, 1.0) : 0.0;
    return {t, std::hypot(px - t * bx, py - t * by)};
}
}  // namespace

struct OsmWayMatcher::Candidate
{
    // On a segment (first node to second as the way lists them) t of the way along it; at a node when t is 0 or 1.
    Segment segment;
    double t = 0.0;
    double distance = 0.0;  // metres from the fix
    double length = 0.0;    // of the segment

    std::optional<NodeId> Node() const
    {
        if (t <= 0.0)
            return segment.first;
        if (t >= 1.0)
            return segment.second;
        return std::nullopt;
    }
};

// What one search from a candidate found. A node missing here lies beyond the limit or cannot be
// reached in the permitted directions.
struct OsmWayMatcher::Reached
{
    std::unordered_map<NodeId, std::pair<double, NodeId>> nodes;  // metres, and the node before (itself at a start)
};

OsmWayMatcher::OsmWayMatcher(const RoutingGraph::OsmCarRules::Data& ways) : m_ways(ways)
{
    for (const auto& [segment, on] : ways.segments)
    {
        // Segments that may be driven in neither direction never become candidates.
        if (!Along(segment.first, segment.second) && !Along(segment.second, segment.first))
            continue;
        const Library::LONGPOSITION& a = ways.positionOf.at(segment.first);
        const Library::LONGPOSITION& b = ways.positionOf.at(segment.second);
        // Each segment is entered in the cells of its bounding box and one more all round: lX from
        // 741550 to 741700 lies in cells 3707 and 3708 and is entered in 3706 to 3709. A lookup
        // can then read a single cell, as long as the search radius stays below the width of one,
        // which is narrower in metres from east to west.
        for (int32_t x = std::min(a.lX, b.lX) / kCell - 1; x <= std::max(a.lX, b.lX) / kCell + 1; ++x)
        {
            for (int32_t y = std::min(a.lY, b.lY) / kCell - 1; y <= std::max(a.lY, b.lY) / kCell + 1; ++y)
                m_cells[{x, y}].push_back(segment);
        }
    }
}

// Whether the segment may be driven in this order; for a one-way segment only one order holds.
bool OsmWayMatcher::Along(NodeId from, NodeId to) const
{
    const auto next = m_ways.next.find(from);
    return next != m_ways.next.end() && std::find(next->second.begin(), next->second.end(), to) != next->second.end();
}

std::vector<OsmWayMatcher::Segment> OsmWayMatcher::SegmentsNear(const Library::LONGPOSITION& point) const
{
    const auto cell = m_cells.find({point.lX / kCell, point.lY / kCell});
    return cell == m_cells.end() ? std::vector<Segment>{} : cell->second;
}

std::vector<OsmWayMatcher::Candidate> OsmWayMatcher::CandidatesNear(const Library::DOUBLEPOSITION& fix,
                                                                    double radius) const
{
    std::vector<Candidate> candidates;
    std::set<NodeId> nodes;
    for (const Segment& segment : SegmentsNear(fix.l()))
    {
        const Library::LONGPOSITION& a = m_ways.positionOf.at(segment.first);
        const Library::LONGPOSITION& b = m_ways.positionOf.at(segment.second);
        const auto [t, distance] = Projection(fix, a, b);
        if (distance > radius)
            continue;
        Candidate candidate{segment, t, distance, Metres(a, b)};
        // Several segments that meet at a node can all have it as their nearest place. One
        // candidate is enough, since a search from a node leaves by every segment open there.
        if (const auto node = candidate.Node(); node && !nodes.insert(*node).second)
            continue;
        candidates.push_back(candidate);
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    if (candidates.size() > kMostCandidates)
        candidates.resize(kMostCandidates);
    return candidates;
}

// Dijkstra from a candidate over the permitted directions, dropping whatever lies more than
// `limit` metres away.
OsmWayMatcher::Reached OsmWayMatcher::DriveFrom(const Candidate& from, double limit) const
{
    using Entry = std::pair<double, NodeId>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> front;
    Reached reached;
    const auto offer = [&](NodeId node, double metres, NodeId before)
    {
        const auto known = reached.nodes.find(node);
        if (metres > limit || (known != reached.nodes.end() && known->second.first <= metres))
            return;
        reached.nodes[node] = {metres, before};
        front.emplace(metres, node);
    };
    if (const auto node = from.Node())
    {
        // A node that is its own predecessor marks the start, where AddDrive stops walking back.
        offer(*node, 0.0, *node);
    }
    else
    {
        // From between two nodes the search starts at the ends that may be driven to: at t = 0.25
        // of 100 m, the second node costs 75 m and the first 25 m.
        const auto [a, b] = from.segment;
        if (Along(a, b))
            offer(b, (1.0 - from.t) * from.length, b);
        if (Along(b, a))
            offer(a, from.t * from.length, a);
    }
    while (!front.empty())
    {
        const auto [metres, node] = front.top();
        front.pop();
        // A node is queued again when a shorter way is found; the older, longer entry is skipped
        // here.
        if (reached.nodes.at(node).first < metres)
            continue;
        const auto next = m_ways.next.find(node);
        if (next == m_ways.next.end())
            continue;
        for (const NodeId to : next->second)
            offer(to, metres + Metres(m_ways.positionOf.at(node), m_ways.positionOf.at(to)), node);
    }
    return reached;
}

double OsmWayMatcher::DriveTo(const Candidate& from, const Reached& reached, const Candidate& to) const
{
    const auto at = [&reached](NodeId node)
    {
        const auto found = reached.nodes.find(node);
        return found == reached.nodes.end() ? kNone : found->second.first;
    };
    double best = kNone;
    // Two places inside one segment have no node between them, so the search cannot give their
    // direct distance. On a 50 m one-way segment, going from t = 0.6 to 0.5 is 5 m back and still
    // passes as noise.
    if (!from.Node() && !to.Node() && from.segment == to.segment)
    {
        const auto [a, b] = from.segment;
        const double ahead = (to.t - from.t) * from.length;
        if ((ahead >= 0.0 && Along(a, b)) || (ahead <= 0.0 && Along(b, a)) || std::fabs(ahead) <= kNoiseStepBack)
            best = std::fabs(ahead);
    }
    if (const auto node = to.Node())
        return std::min(best, at(*node));
    // A place inside a segment is entered from either end that permits it; an end that was not
    // reached adds infinity and loses.
    const auto [p, q] = to.segment;
    if (Along(p, q))
        best = std::min(best, at(p) + to.t * to.length);
    if (Along(q, p))
        best = std::min(best, at(q) + (1.0 - to.t) * to.length);
    return best;
}

void OsmWayMatcher::AddDrive(const Candidate& from, const Candidate& to, double limit,
                             std::set<Segment>& driven) const
{
    // A segment with a candidate inside it counts as driven whole, though only part of it was
    // covered.
    for (const Candidate* end : {&from, &to})
    {
        if (!end->Node())
            driven.insert(Unordered(end->segment.first, end->segment.second));
    }
    // The limit must be the one Match used for this pair, or nodes that the chosen drive needs may
    // be missing.
    const Reached reached = DriveFrom(from, limit);
    // The node the drive left the network by towards the second candidate, then back to where it began.
    std::optional<NodeId> last = to.Node();
    if (!last)
    {
        const auto [p, q] = to.segment;
        const auto cost = [&](NodeId node, double rest)
        {
            const auto found = reached.nodes.find(node);
            return found == reached.nodes.end() ? kNone : found->second.first + rest;
        };
        const double viaP = Along(p, q) ? cost(p, to.t * to.length) : kNone;
        const double viaQ = Along(q, p) ? cost(q, (1.0 - to.t) * to.length) : kNone;
        if (viaP < kNone || viaQ < kNone)
            last = viaP <= viaQ ? p : q;
    }
    for (NodeId node = last.value_or(0); last && reached.nodes.contains(node);)
    {
        const NodeId before = reached.nodes.at(node).second;
        if (before == node)
            break;
        driven.insert(Unordered(before, node));
        node = before;
    }
}

OsmWayMatcher::Matched OsmWayMatcher::Match(const std::vector<Library::DOUBLEPOSITION>& fixes,
                                            const Settings& settings) const
{
    // The constant terms of the normal density are left out: sigma is the same for all fixes, so
    // they would not change which chain wins.
    const auto emission = [&settings](const Candidate& candidate)
    { return -0.5 * std::pow(candidate.distance / settings.sigma, 2.0); };
    // Leaves room for detours: fixes 50 m apart are searched up to 300 m.
    const auto limitOf = [](double straight) { return 2.0 * straight + 200.0; };

    struct Step
    {
        size_t fix = 0;
        std::vector<Candidate> candidates;
        std::vector<double> score;
        std::vector<int> parent;  // -1: a chain starts here
    };
    std::vector<Step> steps;
    Matched matched;
    for (size_t f = 0; f < fixes.size(); ++f)
    {
        // Only fixes with candidates become steps, so neighbouring steps can be several fixes
        // apart; `fix` keeps the index into the input.
        Step step{f, CandidatesNear(fixes[f], settings.radius), {}, {}};
        if (step.candidates.empty())
            continue;
        // A candidate that nothing reaches keeps minus infinity while others are reached, and so
        // can never become a parent in the next step.
        step.score.assign(step.candidates.size(), -kNone);
        step.parent.assign(step.candidates.size(), -1);
        if (!steps.empty())
        {
            const Step& before = steps.back();
            const double straight = Metres(fixes[before.fix].l(), fixes[f].l());
            for (size_t s = 0; s < before.candidates.size(); ++s)
            {
                const Reached reached = DriveFrom(before.candidates[s], limitOf(straight));
                for (size_t s2 = 0; s2 < step.candidates.size(); ++s2)
                {
                    const double drive = DriveTo(before.candidates[s], reached, step.candidates[s2]);
                    if (drive == kNone)
                        continue;
                    const double score = before.score[s] + emission(step.candidates[s2]) -
                                         std::fabs(drive - straight) / settings.beta;
                    if (score > step.score[s2])
                        step.score[s2] = score, step.parent[s2] = int(s);
                }
            }
        }
        // No link to the step before: the chain starts anew from the emissions alone. The very
        // first step comes here too but is not counted as a restart.
        if (std::all_of(step.parent.begin(), step.parent.end(), [](int parent) { return parent < 0; }))
        {
            matched.restarts += steps.empty() ? 0 : 1;
            for (size_t s = 0; s < step.candidates.size(); ++s)
                step.score[s] = emission(step.candidates[s]);
        }
        steps.push_back(std::move(step));
    }
    matched.matchedFixes = steps.size();
    // Back along each chain from its best last state; the chain before it ends at the step before its start.
    std::optional<int> chosen;
    for (size_t k = steps.size(); k-- > 0;)
    {
        const Step& step = steps[k];
        if (!chosen)
            chosen = int(std::max_element(step.score.begin(), step.score.end()) - step.score.begin());
        const int parent = step.parent[size_t(*chosen)];
        const Candidate& here = step.candidates[size_t(*chosen)];
        if (parent < 0)
        {
            // A chain of a single step has no drive to add, so its segment is recorded here.
            if (!here.Node())
                matched.driven.insert(Unordered(here.segment.first, here.segment.second));
            chosen.reset();
            continue;
        }
        const Step& before = steps[k - 1];
        AddDrive(before.candidates[size_t(parent)], here,
                 limitOf(Metres(fixes[before.fix].l(), fixes[step.fix].l())), matched.driven);
        chosen = parent;
    }
    return matched;
}

// Looks only at driven segments near the point and measures to the whole segment, ends included. A
// junction therefore counts as driven when any one of the roads meeting there was.
bool OsmWayMatcher::Drove(const Matched& matched, const Library::LONGPOSITION& point) const
{
    constexpr double kTolerance = 1.5;  // metres: the map's points are the nodes rounded to 1e-5 degree
    for (const Segment& segment : SegmentsNear(point))
    {
        if (!matched.driven.contains(Unordered(segment.first, segment.second)))
            continue;
        const auto [t, distance] =
            Projection(Library::DOUBLEPOSITION(point.lX, point.lY), m_ways.positionOf.at(segment.first),
                       m_ways.positionOf.at(segment.second));
        static_cast<void>(t);
        if (distance <= kTolerance)
            return true;
    }
    return false;
}
}  // namespace MorvaTest::Traces
