#pragma once

#include "Support/Guidance/LoggedJunctions.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace MorvaTest
{
// The turn word a junction's type gives a driver, held to the route's own bend there (its heading 25 m before the
// junction to its heading 25 m after) by the angle bands of the junction classification, turn angle t from straight
// on:
//
//   straight on   |t| <= 35      (the easy turns that become straight on between side roads included)
//   bear          0 <= t <= 35   to its side
//   turn          35 < t <= 130  to its side
//   sharp         t > 130        to its side
//   U-turn        |t| > 80       (a turn back is often two turns, the second past the bend's reach)
//
// each with a margin of 20 degrees: the classification reads each road's first 20 m, the bend the route's 25 m each
// way; a junction that stands for an intersection of several nodes holds too when its turn through the intersection's
// width does (the classification turns from the first node's road in to the last node's road out). Keep left and right (of a lane too) keep to a branch that goes on, or at most bears: never where the route
// turns more than 45 degrees to the other side (a margin of 10). Roundabouts, the motorway, ferries, the start and
// the end name no turn: those are not checked.
struct TurnWords
{
    size_t checked = 0;
    std::vector<std::string> violations;  // "R1 #3 at=...: "turn right" where the route bends 4 deg right"
};

// None when the junction's word holds, or names no turn.
std::optional<std::string> TurnWordAgainstBend(const LoggedJunction& junction);
std::optional<std::string> KeepWordAgainstBend(const LoggedJunction& junction);
TurnWords CheckTurnWords(const std::vector<LoggedJunction>& junctions);

// The side of the lanes each early or prepare instruction of a drive log speaks ("lanes=4/1/3": four lanes, one to
// take, three on its left) against its junction's turn word: a turn, bear, sharp turn, U-turn or keep to one side is
// never told only the lanes of the other side (the leftmost lanes for a right, the rightmost for a left); straight on
// and the words of no side take any lanes.
TurnWords CheckLaneSides(const std::string& log);
}  // namespace MorvaTest
