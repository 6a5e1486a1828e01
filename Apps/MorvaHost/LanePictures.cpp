/*
 * Turns each lanes result that has roads into an SVG file and a log line. The constructor connects
 * Draw to navigation's signal; Draw reads the log's time once, so that the file name and the title
 * inside the picture agree, and lets LanesSvg build the whole text before it is written. LanesSvg
 * needs neither the log nor the folder and can be used alone.
 */
#include "MorvaHost/LanePictures.h"

#include "DriveReplay/DriveLog.h"
#include "DriveReplay/DriveRecorder.h"

#include "Navigation/Source/Analyzers/Results/CLanesInfo.h"
#include "PAL/Filesystem/WholeFileWrite.h"

#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace MorvaHost
{
namespace
{
// Sizes in the SVG's own units. The label column on the left holds the road's id, and the lane
// cells start at x = 330.
constexpr int kLaneWidth = 40;
constexpr int kRowHeight = 60;
constexpr int kLabelWidth = 330;

// Goes over the text once, character by character, so the ampersand of an entity just written is
// not escaped again. The result fits both element text and attributes in double quotes, the two
// places LanesSvg puts it.
std::string Escaped(const std::string& text)
{
    std::string escaped;
    for (const char c : text)
        escaped += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '"' ? "&quot;" : std::string(1, c);
    return escaped;
}

// The arrow of a lane's directions: a stem up from the lane's foot and a branch per direction bit, through (bit 0)
// straight on, then clockwise in steps of 45 degrees to slight left (bit 7).
std::string Arrow(uint32_t directions, int x, int y)
{
    const double cx = x + kLaneWidth / 2.0;
    const double foot = y + kRowHeight - 8.0;
    const double middle = y + kRowHeight / 2.0 + 4.0;
    std::ostringstream d;
    // Four significant digits keep the path short: 364.1421 is written as 364.1.
    d.precision(4);
    d << "M" << cx << "," << foot << " L" << cx << "," << middle;
    for (int bit = 0; bit < 8; ++bit)
    {
        if ((directions & (1u << bit)) == 0)
            continue;
        // The angle runs clockwise from straight up. SVG's y grows downwards, so the cosine is
        // subtracted: bit 0 ends 20 above the middle, and bit 2, at 90 degrees, ends 20 to the
        // right of it at the same height.
        const double angle = bit * std::numbers::pi / 4;
        const double length = bit == 4 ? 14.0 : 20.0;
        d << " M" << cx << "," << middle << " L" << cx + length * std::sin(angle) << ","
          << middle - length * std::cos(angle);
    }
    return d.str();
}
}  // namespace

std::string LanesSvg(const Navigation::CLanesInfo& info, int64_t t)
{
    // Starts at 1 so that roads without lanes still leave room for one cell.
    size_t widest = 1;
    for (const Navigation::CRouteRoadData& road : info.m_roads)
        widest = std::max(widest, road.m_lanes.size());
    // Two roads of at most three lanes give 330 + 3 * 40 + 10 = 460 wide and 2 * 60 + 30 = 150
    // high. The rows start at y = 25, below the caption, and end at 145.
    const size_t width = kLabelWidth + widest * kLaneWidth + 10;
    const size_t height = info.m_roads.size() * kRowHeight + 30;
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << width << " " << height << "\">\n"
        << "<title>lanes at t=" << t << " ms" << (info.m_bActive ? ", active" : "") << "</title>\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
        << "<text x=\"5\" y=\"18\" font-family=\"sans-serif\" font-size=\"13\">t=" << t << " ms, "
        << DriveReplay::CDriveLog::Metres(info.m_dDistance.value()) << " m</text>\n";
    int y = 25;
    for (const Navigation::CRouteRoadData& road : info.m_roads)
    {
        std::ostringstream id;
        id << road.m_id;
        svg << "<g class=\"road\" data-road=\"" << Escaped(id.str()) << "\">\n"
            << "<text x=\"5\" y=\"" << y + kRowHeight / 2 + 4 << "\" font-family=\"monospace\" font-size=\"11\">"
            << Escaped(id.str()) << "</text>\n";
        // Lane 1 is the rightmost: drawn last.
        const size_t count = road.m_lanes.size();
        for (size_t i = 0; i < count; ++i)
        {
            // Mirrors the order: of three lanes, i = 0 draws index 2 as lane 3 at x = 330, and i =
            // 2 draws index 0 as lane 1 at x = 410. With no lanes the loop does not run, so count
            // - 1 cannot wrap.
            const size_t lane = count - 1 - i;
            const CLaneInfo& drawn = road.m_lanes[lane];
            const bool highlighted = drawn.IsHighlighted();
            const int x = kLabelWidth + static_cast<int>(i) * kLaneWidth;
            svg << "<g class=\"lane" << (highlighted ? " highlighted" : "") << "\" data-lane=\"" << lane + 1
                << "\"><rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << kLaneWidth << "\" height=\""
                << kRowHeight << "\" fill=\"" << (highlighted ? "#3a7bd5" : "#d8d8d8")
                << "\" stroke=\"#555\"/><path d=\"" << Arrow(drawn.GetLaneDirectionCategory(), x, y)
                << "\" fill=\"none\" stroke=\"" << (highlighted ? "white" : "#444")
                << "\" stroke-width=\"3\" stroke-linecap=\"round\"/></g>\n";
        }
        svg << "</g>\n";
        y += kRowHeight;
    }
    svg << "</svg>\n";
    return svg.str();
}

LanePictures::LanePictures(Navigation::INavigationSignals& navigation, DriveReplay::CDriveLog& log,
                           std::filesystem::path folder)
    : m_log(log), m_folder(std::move(folder))
{
    navigation.m_lanesChanged.connect(this, &LanePictures::Draw);
}

void LanePictures::Draw(const Navigation::CLanesInfo& info)
{
    // A result without roads leaves neither a file nor a log line.
    if (info.m_roads.empty())
        return;
    const int64_t t = m_log.Now();
    const std::string name = "lanes-" + std::to_string(t) + ".svg";
    // WriteWholeFile's empty return is taken as success. A failed write still gets its log line,
    // marked "unwritten", so the log accounts for the result either way.
    const bool written = PAL::Filesystem::WriteWholeFile((m_folder / name).string(), LanesSvg(info, t)).empty();
    m_log.Add("lanesvg", "file=" + name + (written ? "" : " unwritten") +
                             " result=" + DriveReplay::TextHash(DriveReplay::LanesFields(info)));
}
}  // namespace MorvaHost
