/*
 * Takes the road widths out of the skin's text with regular expressions and answers width queries
 * by interpolation. The constructor follows each road type from its settings to the functions they
 * name and on to the points of those functions, so later queries are arithmetic only. The patterns
 * rely on the order and spacing of the attributes, and a required entry that is not found throws
 * from the constructor.
 */
#include "Support/RoadReference/SkinRoadWidths.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>

namespace MorvaTest::RoadReference
{
namespace
{
std::string Text(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first group of the pattern in the text; the pattern must match.
std::string Found(const std::string& text, const std::string& pattern, const std::string& what)
{
    std::smatch found;
    if (!std::regex_search(text, found, std::regex(pattern)))
        throw std::runtime_error("the skin has no " + what);
    return found[1].str();
}
}  // namespace

SkinRoadWidths::SkinRoadWidths(const std::filesystem::path& skin)
{
    const std::string text = Text(skin);
    // "name" functions: definition "x ~ y; x ~ y; ...".
    const auto function = [&](const std::string& key)
    {
        // Only the part after the last '/' is the function's name. Without a '/', rfind gives
        // npos, adding 1 wraps it to 0 and the whole key is used.
        const std::string name = key.substr(key.rfind('/') + 1);
        const std::string definition =
            Found(text, "name=\"" + name + "\" type=\"CLinearSeqmentsFunction\"><definition value=\"([^\"]*)\"", name);
        Function couples;
        // "5 ~ 1; 10 ~ 4" gives (5, 1) and (10, 4). The couples keep the order of the text, and
        // ValueOf counts on rising zoom levels.
        const std::regex couple(R"(([-0-9.]+)\s*~\s*([-0-9.]+))");
        for (auto it = std::sregex_iterator(definition.begin(), definition.end(), couple); it != std::sregex_iterator();
             ++it)
            couples.emplace_back(std::stod((*it)[1].str()), std::stod((*it)[2].str()));
        return couples;
    };
    for (size_t i = 0; i < kStyleCount; ++i)
    {
        const std::string key = kStyleKeys[i];
        // The lazy match stops at the first closing value tag, which keeps the searches below from
        // picking up the settings of the next road type.
        const std::string settings =
            Found(text, "<key value=\"Map::CRoadType::" + key + "\"/><value>([\\s\\S]*?)</value>", key + " settings");
        Style& style = m_styles[i];
        style.width = function(Found(settings, "<width_by_zoom_level value=\"([^\"]*)\"", key + " width"));
        style.border = function(Found(settings, "<border_width_by_zoom_level value=\"([^\"]*)\"", key + " border"));
        style.scale = std::stod(Found(settings, "<scale value=\"([-0-9.]+)\"", key + " scale"));
        // Unlike the other entries this one may be absent; the scale then keeps its default of 1.
        std::smatch borderScale;
        if (std::regex_search(settings, borderScale, std::regex("<border_scale value=\"([-0-9.]+)\"")))
            style.borderScale = std::stod(borderScale[1].str());
    }
}

double SkinRoadWidths::ValueOf(const Function& function, double zoom)
{
    if (function.empty())
        return 0.0;
    if (zoom <= function.front().first)
        return function.front().second;
    // The first point at or beyond the zoom closes the segment. With (5, 1) and (10, 4), zoom 7
    // gives 1 + 3 * 2 / 5 = 2.2. The zoom is already known to lie above x0, so the divisor is not
    // zero.
    for (size_t i = 1; i < function.size(); ++i)
        if (zoom <= function[i].first)
        {
            const auto& [x0, y0] = function[i - 1];
            const auto& [x1, y1] = function[i];
            return y0 + (y1 - y0) * (zoom - x0) / (x1 - x0);
        }
    return function.back().second;
}

double SkinRoadWidths::Across(ERoadStyle style, double zoom) const
{
    // The enum value is the index, so ERoadStyle and kStyleKeys must keep the same order. The
    // border counts twice, once for each side: width 6 and border 1 with scales of 1 give 8.
    const Style& s = m_styles[static_cast<size_t>(style)];
    return s.scale * ValueOf(s.width, zoom) + 2.0 * s.borderScale * ValueOf(s.border, zoom);
}
}  // namespace MorvaTest::RoadReference
