#include "MapWriter/Settings/RoadSignsXml.h"

#include <stdexcept>

namespace MapWriter
{
namespace
{
std::string Value(const std::string& key, const std::string& value)
{
    if (value.find_first_of("&<>\"") != std::string::npos)
        throw std::invalid_argument("road-sign text needs escaping: " + value);
    return "<" + key + " value=\"" + value + "\"/>";
}

template <class T, class Encode> std::string List(const std::string& key, const std::vector<T>& items, Encode encode)
{
    std::string xml = "<" + key + " size=\"" + std::to_string(items.size()) + "\">";
    for (const T& item : items)
        xml += "<data>" + encode(item) + "</data>";
    return xml + "</" + key + ">";
}

std::string Rule(const RoadSignRule& rule)
{
    return Value("prefix", rule.prefix) + Value("official", rule.official)
           + Value("textColor", "ESignColor::" + rule.textColor)
           + List("shapes", rule.icons,
                  [](const RoadSignIcon& icon)
                  { return Value("shape", icon.icon) + Value("color", "ESignColor::" + icon.color); })
           + Value("shape", "CRoadSignRule::ENumberShape::" + rule.shape);
}
}  // namespace

std::string BuildRoadSignsXml(const RoadSigns& signs)
{
    std::string rules = "<rules size=\"" + std::to_string(signs.rules.size()) + "\">";
    for (const auto& [code, list] : signs.rules)
        rules += "<data>" + Value("key", code) + List("value", list, Rule) + "</data>";
    rules += "</rules>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root><map><" + signs.element + "><object>"
           + List("defaultRules", signs.defaultRules, Rule) + rules + "</object></" + signs.element
           + "></map></Root>\n";
}
}  // namespace MapWriter
