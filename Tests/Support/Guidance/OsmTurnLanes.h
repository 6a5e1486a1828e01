#pragma once

#include "Support/Guidance/LoggedJunctions.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace MorvaTest
{
// The turn:lanes of an OpenStreetMap extract read with libosmium over its raw tags, none of the builder's rules: for
// a junction of a drive log, the lanes of the way the route comes in on, in the order a driver sees them from the
// left ("left|through;right"), and which of them lead where the manoeuvre goes.
//
//   const MorvaTest::OsmTurnLanes lanes(extractPath);
//   if (const auto approach = lanes.Approaching(junction)) ... approach->lanes == "left|through;right" ...
class OsmTurnLanes
{
public:
    // Throws std::runtime_error for an extract that cannot be read.
    explicit OsmTurnLanes(const std::string& extractPath);
    ~OsmTurnLanes();
    OsmTurnLanes(const OsmTurnLanes&) = delete;
    OsmTurnLanes& operator=(const OsmTurnLanes&) = delete;

    struct Approach
    {
        long long way = 0;
        std::string lanes;  // "left|through;right", from the left in the direction of travel
    };

    // The lanes of the way whose last stretch into the junction's node comes from the route's point before it
    // (within 1.5 m of a node, within 45 degrees of the stretch); none where that way has no turn:lanes for the
    // direction driven.
    std::optional<Approach> Approaching(const LoggedJunction& junction) const;

    size_t TaggedWays() const;

private:
    struct Data;
    std::unique_ptr<Data> m_data;
};

// The parts of a turn:lanes text between its separators ('|' between lanes, ';' between the arrows of a lane), the
// empty ones kept: "left||right" has three lanes.
std::vector<std::string> TurnLaneParts(const std::string& text, char separator);

// The lanes, counted from the left, whose arrows lead where a junction of that type and info goes: left turns to the
// lanes with a left arrow, right turns to the right ones, straight on to "through" or no arrow, a bear or a keep to
// the slight arrow of its side, else the plain one, else through. Empty when no lane leads there.
std::vector<size_t> LanesTowards(const std::string& lanes, int type, int info);

// The lanes a drive log speaks against the extract's: at every manoeuvre of its routes whose approach way has
// turn:lanes that send some lanes, not all, where the manoeuvre goes, the junction's announcements speak lanes (when
// it was announced at all, and the log has the lanes analyzer's lines), and each speaks exactly those (count, lanes
// to take, lanes on their left; "lanes=3/1/0").
struct LaneAgreement
{
    size_t junctions = 0;  // with such turn:lanes on the way in
    size_t spoken = 0;     // announcements that speak lanes there
    std::vector<std::string> violations;
};

LaneAgreement CheckLanesAgainstTheExtract(const std::string& log, const OsmTurnLanes& extract);
}  // namespace MorvaTest
