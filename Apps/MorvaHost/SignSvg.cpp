/*
 * Turns a list of signs into the text of one SVG page, in two passes over the list. The first
 * splits each sign into lines and measures them, giving the page's height and one width that the
 * panels share; the second draws with the same splitting and measuring helpers, moving a running
 * top edge downwards. The two passes must agree on heights and widths, or panels would run off the
 * page and text out of its panel. No font is consulted: widths are estimates from the number of
 * characters. Shield colours are worked out from the shape's registered name.
 */
#include "MorvaHost/SignSvg.h"

#include "MorvaHost/RouteSvgPage.h"

#include "Root/Source/Base/CEnumInfo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace MorvaHost
{
namespace
{
using Element = Navigation::CSignInfoElement;

// ElementWidth measures with the same sizes DrawElement draws with; using another size in one of
// them would make labels overlap or leave their boxes.
constexpr double kNameSize = 18.0;    // font pixels of names
constexpr double kShieldSize = 15.0;  // of route and exit numbers
constexpr double kTileSize = 10.0;    // of a pictogram's name
constexpr double kAdvance = 0.6;      // a character's width in font sizes, a little over what sans-serif takes
constexpr double kLineHeight = 32.0;
// Serves as the margin round the page, the inset inside a panel and the space between panels, so a
// line's first element starts at x = 20.
constexpr double kPadding = 10.0;
constexpr double kGap = 8.0;  // between the elements of a line
constexpr double kCaption = 18.0;
constexpr double kMinimumPanel = 120.0;

// The shields' and their texts' colours, by the names the shield rules use.
struct NamedColour
{
    const char* name;
    ESignColor colour;
    const char* rgb;
};
// Longer names first, so that "BlueNavy" is not read as "Blue".
constexpr NamedColour kColours[] = {
    {"BlueNavy", ESignColor::BlueNavy, "#1f2a60"}, {"BlueMex", ESignColor::BlueMex, "#0072ce"},
    {"Blue", ESignColor::Blue, "#0057b8"},         {"GreenE", ESignColor::GreenE, "#00964b"},
    {"GreenA", ESignColor::GreenA, "#00643c"},     {"Black", ESignColor::Black, "#000000"},
    {"White", ESignColor::White, "#ffffff"},       {"Red", ESignColor::Red, "#d52b1e"},
    {"Yellow", ESignColor::Yellow, "#ffd200"},     {"Orange", ESignColor::Orange, "#f28c00"},
    {"Brown", ESignColor::Brown, "#7a4a24"},
};

const char* Rgb(ESignColor colour, const char* otherwise)
{
    const auto* named = std::find_if(std::begin(kColours), std::end(kColours),
                                     [colour](const NamedColour& entry) { return entry.colour == colour; });
    return named == std::end(kColours) ? otherwise : named->rgb;
}

// The colour whose name the text starts with.
const NamedColour* ColourAt(const char* text)
{
    const auto* named = std::find_if(std::begin(kColours), std::end(kColours),
                                     [text](const NamedColour& entry)
                                     { return std::strncmp(text, entry.name, std::strlen(entry.name)) == 0; });
    return named == std::end(kColours) ? nullptr : named;
}

// The colours point at string literals, so a Shield can be returned by value without owning them.
// The defaults are what ShieldOf gives for a shape it cannot read.
struct Shield
{
    const char* fill = "#ffffff";
    const char* border = "#000000";
    bool rounded = false;
};

// From the shape's name: "YellowRect" a yellow rectangle, "GreenEShape16WhiteBorder" a green rounded shield with a
// white border. A shape whose name starts with no colour (the national shields) is white with a black border.
Shield ShieldOf(CRoadSignRule::ENumberShape shape)
{
    Shield shield;
    const char* name =
        Root::CEnumRegistration<CRoadSignRule::ENumberShape>::m_enumInfo.GetEnumConst(static_cast<int64_t>(shape));
    if (!name)
        return shield;
    // The name may come qualified, as in "A::YellowRect"; what follows the last colon is kept,
    // since the fill colour has to stand at the start.
    if (const char* last = std::strrchr(name, ':'))
        name = last + 1;
    const NamedColour* fill = ColourAt(name);
    if (!fill)
        return shield;
    shield.fill = fill->rgb;
    // Without a border colour in the name the edge takes the fill's colour and does not show.
    shield.border = fill->rgb;
    shield.rounded = std::strstr(name, "Shape") != nullptr;
    if (const char* border = std::strstr(name, "Border"))
    {
        // Looks for a colour that ends exactly where "Border" begins. In
        // "GreenEShape16WhiteBorder" the scan starts after "GreenE" and tries each position; at 13
        // it finds "White", five letters long, and 13 + 5 = 18 is where "Border" starts. A colour
        // name elsewhere in the middle is passed over.
        for (const char* at = name + std::strlen(fill->name); at < border; ++at)
            if (const NamedColour* named = ColourAt(at); named && at + std::strlen(named->name) == border)
                shield.border = named->rgb;
    }
    return shield;
}

// "#rrggbb" of a colour whose lowest byte is red; the default for 0, no colour.
std::string Rgb(uint32_t colour, const char* otherwise)
{
    // The whole value is tested, so 0xFF000000 still gives black and only a plain 0 gives the
    // default.
    if (colour == 0)
        return otherwise;
    // Room for seven characters and the terminator. 0x00FF8000 has red 00, green 80 and blue ff
    // and gives "#0080ff"; the top byte is ignored.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", colour & 0xffu, (colour >> 8) & 0xffu,
                  (colour >> 16) & 0xffu);
    return buffer;
}

double TextWidth(const Root::CString& text, double size)
{
    return text.GetLength() * size * kAdvance;
}

double ElementWidth(const Element& element)
{
    switch (element.m_eType)
    {
    case Element::RouteNumber:
    case Element::ExitNumber:
        // The inside number, when there is one, is what DrawElement writes, so it is also what is
        // measured. "A31" takes 3 * 15 * 0.6 + 14 = 41, which leaves 7 free on either side.
        return TextWidth(element.m_numberFormat.m_strInsideNumber.IsEmpty() ? element.m_strName
                                                                            : element.m_numberFormat.m_strInsideNumber,
                         kShieldSize) +
               14.0;
    case Element::Pictogram:
        // A name of two characters would need 2 * 10 * 0.6 + 8 = 20 and is widened to 24, so that
        // a short or empty name still gives a visible tile.
        return std::max(24.0, TextWidth(element.m_strName, kTileSize) + 8.0);
    default:
        return TextWidth(element.m_strName, kNameSize);
    }
}

// The elements between line breaks; an empty line (two breaks) is left out.
std::vector<std::vector<const Element*>> LinesOf(const Navigation::CNaviSignInfo& sign)
{
    // Starts with one open line. A break opens another only when the current one holds something,
    // so only the last line can be empty, and it is removed at the end; a sign without elements
    // gives no lines. The pointers refer to the sign's own elements, so the sign must outlive the
    // result.
    std::vector<std::vector<const Element*>> lines(1);
    for (const Element& element : sign.m_elements)
    {
        if (element.m_eType != Element::LineBreak)
            lines.back().push_back(&element);
        else if (!lines.back().empty())
            lines.emplace_back();
    }
    if (lines.back().empty())
        lines.pop_back();
    return lines;
}

double LineWidth(const std::vector<const Element*>& line)
{
    double width = 0.0;
    // Widths of 41 and 108 give 41 + 8 + 108 = 157.
    for (const Element* element : line)
        width += (width > 0.0 ? kGap : 0.0) + ElementWidth(*element);
    return width;
}

std::string Text(double x, double y, double size, const std::string& colour, const std::string& text,
                 const char* anchor = "start")
{
    // Only the opening tag goes through the fixed buffer, where snprintf would cut off what does
    // not fit. The text is appended afterwards, so its length is not bound by the buffer, and it
    // is escaped because a name may hold & or <.
    char buffer[160];
    std::snprintf(buffer, sizeof buffer,
                  "<text x=\"%.1f\" y=\"%.1f\" font-size=\"%.0f\" fill=\"%s\" text-anchor=\"%s\">", x, y, size,
                  colour.c_str(), anchor);
    return buffer + Root::CStringConversion::EscapeMarkup(text) + "</text>\n";
}

std::string Box(double x, double y, double width, double height, double radius, const std::string& fill,
                const std::string& stroke, double strokeWidth)
{
    char buffer[200];
    std::snprintf(buffer, sizeof buffer,
                  "<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" rx=\"%.1f\" fill=\"%s\" stroke=\"%s\" "
                  "stroke-width=\"%.1f\"/>\n",
                  x, y, width, height, radius, fill.c_str(), stroke.c_str(), strokeWidth);
    return buffer;
}

// One element with its left edge at x on the line whose text baseline is at y.
std::string DrawElement(const Element& element, double x, double y, const std::string& text,
                        const std::string& background)
{
    const double width = ElementWidth(element);
    const std::string name = element.m_strName.GetBuffer();
    switch (element.m_eType)
    {
    case Element::RouteNumber:
    {
        const Navigation::CRouteNumberFormat& format = element.m_numberFormat;
        const Shield shield = ShieldOf(format.m_eShape);
        const std::string label = format.m_strInsideNumber.IsEmpty() ? name : format.m_strInsideNumber.GetBuffer();
        // The box reaches from 19 above the baseline to 6 below it. At 25 high in a line of 32,
        // boxes on neighbouring lines stay 7 apart, less the stroke.
        return "<g class=\"route-number\">" +
               Box(x, y - 19.0, width, 25.0, shield.rounded ? 7.0 : 2.0, shield.fill, shield.border, 2.0) +
               Text(x + width / 2, y - 1.0, kShieldSize, Rgb(format.m_eNumberColor, "#000000"), label, "middle") +
               "</g>\n";
    }
    case Element::ExitNumber:
        // The sign's colours are swapped here: the number is written in the background colour on a
        // box of the text colour.
        return "<g class=\"exit-number\">" + Box(x, y - 19.0, width, 25.0, 2.0, text, text, 1.0) +
               Text(x + width / 2, y - 1.0, kShieldSize, background, name, "middle") + "</g>\n";
    case Element::Pictogram:
        return "<g class=\"pictogram\">" + Box(x, y - 19.0, width, 25.0, 4.0, background, text, 1.5) +
               Text(x + width / 2, y - 3.0, kTileSize, text, name, "middle") + "</g>\n";
    default:
        return Text(x, y, kNameSize, text, name);
    }
}
}  // namespace

std::string DrawSignsSvg(const std::vector<Navigation::CNaviSignInfo>& signs)
{
    if (signs.empty())
        throw std::invalid_argument("no sign to draw");
    double width = kMinimumPanel;
    double height = kPadding;
    for (const Navigation::CNaviSignInfo& sign : signs)
    {
        const auto lines = LinesOf(sign);
        for (const auto& line : lines)
            width = std::max(width, LineWidth(line) + 2 * kPadding);
        // Must add up to what the second pass moves top by: two lines take 18 + 64 + 20 = 102 and
        // 10 below, 112 in all. A sign without lines is given the height of one, so its panel is
        // still drawn.
        height += kCaption + std::max<size_t>(lines.size(), 1) * kLineHeight + 2 * kPadding + kPadding;
    }
    const double page = width + 2 * kPadding;
    char buffer[256];
    std::snprintf(buffer, sizeof buffer,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" viewBox=\"0 0 %.0f %.0f\" "
                  "font-family=\"DejaVu Sans, sans-serif\">\n",
                  page, height, page, height);
    // The header is copied out of the buffer here, before the loop reuses the buffer for the
    // distance captions.
    std::string svg = buffer + Box(0, 0, page, height, 0, "#e8e8e8", "none", 0);
    double top = kPadding;
    for (size_t i = 0; i < signs.size(); ++i)
    {
        const Navigation::CNaviSignInfo& sign = signs[i];
        const auto lines = LinesOf(sign);
        std::snprintf(buffer, sizeof buffer, "in %.0f m", sign.m_dDistance);
        svg += "<g id=\"sign-" + std::to_string(i + 1) + "\" class=\"sign\">\n" +
               Text(kPadding, top + 13.0, 12.0, "#555555", buffer);
        top += kCaption;
        const std::string text = Rgb(sign.m_nTextColor, "#000000");
        const std::string background = Rgb(sign.m_nBackgroundColor, "#ffffff");
        const double panel = std::max<size_t>(lines.size(), 1) * kLineHeight + 2 * kPadding;
        svg += Box(kPadding, top, width, panel, 6.0, background, Rgb(sign.m_nBorderColor, "#000000"), 3.0);
        // Puts the first baseline 23 below the panel's inset, which leaves 4 free above a box that
        // starts 19 over the baseline.
        double baseline = top + kPadding + 23.0;
        for (const auto& line : lines)
        {
            double x = 2 * kPadding;
            for (const Element* element : line)
            {
                svg += DrawElement(*element, x, baseline, text, background);
                x += ElementWidth(*element) + kGap;
            }
            baseline += kLineHeight;
        }
        svg += "</g>\n";
        top += panel + kPadding;
    }
    return svg + "</svg>\n";
}
}  // namespace MorvaHost
