#pragma once

#include "Navigation/Source/Analyzers/Results/CNaviSignInfo.h"

#include <string>
#include <vector>

// The host's picture of a signpost list: each sign a panel in its own colours (white with black text and border
// when the map gives none), one after the other in the list's order, its distance above it. A panel holds the
// sign's lines in reading order, each element in its line left to right: a route number in its shield (the fill
// and border the shape's name gives, the text in the rule's colour), the exit number in a box of the text's colour,
// a pictogram as a small framed tile with its name, every other element as its name.
//
//   const std::string svg = MorvaHost::DrawSignsSvg(signs);
namespace MorvaHost
{
// Throws std::invalid_argument for an empty list: there is nothing to draw.
std::string DrawSignsSvg(const std::vector<Navigation::CNaviSignInfo>& signs);
}  // namespace MorvaHost
