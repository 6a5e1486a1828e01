/*
 * Builds the road sign rules document from nested lists. One list template serves the default
 * rules, each code's rules and each rule's icons, with the element encoder passed in as a
 * function. Single values go through XmlValue, whose exception for text that needs escaping ends
 * the whole build.
 */
#include "MapWriter/Settings/RoadSignsXml.h"

#include "MapWriter/Settings/XmlValue.h"

namespace MapWriter
{
namespace
{
// The size attribute is taken from the vector, so it matches the data elements that follow. An
// empty list still writes its element, with size 0.
template <class T, class Encode> std::string List(const std::string& key, const std::vector<T>& items, Encode encode)
{
    std::string xml = "<" + key + " size=\"" + std::to_string(items.size()) + "\">";
    for (const T& item : items)
        xml += "<data>" + encode(item) + "</data>";
    return xml + "</" + key + ">";
}

std::string Rule(const RoadSignRule& rule)
{
    // The name "shape" occurs at two depths: inside "shapes" it is an icon's name, and at the end
    // of the rule it is the number shape constant.
    return XmlValue("prefix", rule.prefix) + XmlValue("official", rule.official)
           + XmlValue("textColor", "ESignColor::" + rule.textColor)
           + List("shapes", rule.icons,
                  [](const RoadSignIcon& icon)
                  { return XmlValue("shape", icon.icon) + XmlValue("color", "ESignColor::" + icon.color); })
           + XmlValue("shape", "CRoadSignRule::ENumberShape::" + rule.shape);
}
}  // namespace

std::string BuildRoadSignsXml(const RoadSigns& signs)
{
    std::string rules = "<rules size=\"" + std::to_string(signs.rules.size()) + "\">";
    for (const auto& [code, list] : signs.rules)
        rules += "<data>" + XmlValue("key", code) + List("value", list, Rule) + "</data>";
    rules += "</rules>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root><map><" + signs.element + "><object>"
           + List("defaultRules", signs.defaultRules, Rule) + rules + "</object></" + signs.element
           + "></map></Root>\n";
}
}  // namespace MapWriter
