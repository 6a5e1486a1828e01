#pragma once

#include "Support/Guidance/LoggedJunctions.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace MorvaTest
{
// The roundabouts of an OpenStreetMap extract read with libosmium over its raw tags, none of the builder's rules: the
// rings (ways tagged junction=roundabout or circular, driven in the order of their nodes) and at each ring node the
// roads a car may leave on (a highway of the car classes, service roads too, not a one-way that comes in nor a road
// closed to cars). How many exits a passage passes is the count of the ring's nodes with such a road (two roads out
// of one node are one exit) after the one it enters at, to the one it leaves at.
//
//   const MorvaTest::OsmRoundabouts rings(extractPath);
//   if (const auto exits = rings.ExitsPassed(entry, exit)) ... *exits == entry.exit ...
class OsmRoundabouts
{
public:
    // Throws std::runtime_error for an extract that cannot be read.
    explicit OsmRoundabouts(const std::string& extractPath);
    ~OsmRoundabouts();
    OsmRoundabouts(const OsmRoundabouts&) = delete;
    OsmRoundabouts& operator=(const OsmRoundabouts&) = delete;

    // The exits from the ring node at the entry junction to the ring node at the exit junction (each within 1.5 m of
    // a node), the one taken included; none where either is no ring node or the ring does not lead from one to the
    // other.
    std::optional<int> ExitsPassed(const LoggedJunction& entry, const LoggedJunction& exit) const;

private:
    struct Data;
    std::unique_ptr<Data> m_data;
};

// The roundabouts a drive log's routes pass, each held to the extract's: the exit count the entry says against the
// exits passed on the ring from where the route enters to where it leaves.
struct RoundaboutAgreement
{
    size_t passages = 0;   // with both ends on a ring of the extract
    size_t unmatched = 0;  // an end on no ring node of the extract, or an entry not followed by its exit
    std::vector<std::string> violations;
};

RoundaboutAgreement CheckRoundaboutExits(const std::vector<LoggedJunction>& junctions, const OsmRoundabouts& rings);
}  // namespace MorvaTest
