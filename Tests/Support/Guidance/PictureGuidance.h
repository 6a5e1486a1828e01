#pragma once

#include "Support/BuiltMaps/MapPicture.h"

#include <string>
#include <vector>

// A drive's guidance read against the map picture it drove: what each instruction says, of which manoeuvre, at which
// junction of the picture, with the lanes it speaks against the lanes drawn on the road into that junction.
//
//   EXPECT_EQ(MorvaTest::SaidOnPicture(log, drawing),
//             (std::vector<std::string>{"say=prepare turn right at C lanes=left:false through;right:true", ...}));
namespace MorvaTest
{
// The manoeuvre of a junction type and info of the route model: "turn right", "bear right, exit", "the end";
// "type 33" for a type of no name.
std::string JunctionKind(int type, int info);
// The manoeuvre of a drive log's line: of its "junction=7/0" (an instruction) or "type=7/0" (a junction of the
// route); "no junction" for a line of neither.
std::string LoggedKind(const std::string& line);

// The lanes an instruction speaks (count, lanes to take, lanes on their left: "lanes=3/1/2") over the arrows drawn,
// from the left, each lane's arrows and whether it is one to take: "through:false through:false slight_right:true";
// "3 lanes spoken where 2 are drawn" when the counts differ.
std::string SpokenLanes(const std::string& lanes, const std::string& arrows);

// Each instruction of the log that speaks of a junction, in order: "say=prepare turn right at C", the junction the
// letter drawn within 5 m of it ("at ?" for none), then the lanes it speaks in SpokenLanes' notation when the
// picture draws lanes on a road into that junction, then its signs: "sign=\"Menton\"". Throws std::invalid_argument
// where two drawn roads bring lanes into the junction spoken of.
std::vector<std::string> SaidOnPicture(const std::string& log, const BuiltMaps::Drawing& drawing);
}  // namespace MorvaTest
