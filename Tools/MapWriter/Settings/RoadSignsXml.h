#pragma once

#include <map>
#include <string>
#include <vector>

// "roadsigns.xml" of the skin folder: shield rules per country or region code and default rules, below the
// elements "map" and "roadSign" in the reflection serializer's generic encoding:
//
//   <Root><map><roadSign><object>
//     <defaultRules size="N"><data>rule</data>...</defaultRules>
//     <rules size="N"><data><key value="deu"/><value size="N"><data>rule</data>...</value></data>...</rules>
//   </object></roadSign></map></Root>
//
//   rule:  <prefix value="A|B"/><official value="A|B"/><textColor value="ESignColor::White"/>
//          <shapes size="N"><data><shape value="RECT"/><color value="ESignColor::Blue"/></data>...</shapes>
//          <shape value="CRoadSignRule::ENumberShape::BlueRect"/>
//
// Colours and shapes are the constants' names after "ESignColor::" and "CRoadSignRule::ENumberShape::".
namespace MapWriter
{
struct RoadSignIcon
{
    std::string icon;
    std::string color;
};

struct RoadSignRule
{
    std::string prefix;
    std::string official;
    std::string textColor = "Black";
    std::vector<RoadSignIcon> icons;
    std::string shape = "WhiteRect";
};

struct RoadSigns
{
    std::vector<RoadSignRule> defaultRules;
    std::map<std::string, std::vector<RoadSignRule>> rules;
    // Written instead of "roadSign" (a file that lacks the element).
    std::string element = "roadSign";
};

// Throws std::invalid_argument for a text that needs escaping in XML.
std::string BuildRoadSignsXml(const RoadSigns& signs);
}  // namespace MapWriter
