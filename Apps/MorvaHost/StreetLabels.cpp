/*
 * Chooses one spot per street name and hands the labels that fit to the font drawer. Queue first
 * projects the road segments to the screen and keeps the longest per name, then goes through the
 * names in the order the constructor found them, testing each label's turned box against the
 * screen and the boxes already placed. Earlier names thus win the space, and the result depends on
 * the order of the streets. The boxes last for one call, so each call lays the labels out afresh.
 */
#include "MorvaHost/StreetLabels.h"

#include "Renderer/Source/3D/Objects/Camera/CCamera.h"
#include "Renderer/Source/3D/Objects/Fonts/Collector/CFontDrawer.h"
#include "Renderer/Source/Resources/Fonts/CFontManager.h"

#include "Root/Source/String/CStringHashKey.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

namespace MorvaHost
{
namespace
{
using Library::Point3;

constexpr int kFontSize = 12;
constexpr float kGap = 2.0f;  // pixels kept free around a label

// The longest stretch on the screen of a name's roads: its middle and its direction.
struct Stretch
{
    float length = 0.0f;
    Point3 middle;
    float dx = 0.0f;
    float dy = 0.0f;
};

// A label's box on the screen once turned, as the rectangle that holds it.
struct Box
{
    float left, top, right, bottom;
    bool Meets(const Box& other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

// The absolute values make the result the same for either sense of turning. A text of 100 by 20
// turned by 90 degrees has half sides 0.5 * 20 + 2 = 12 and 0.5 * 100 + 2 = 52. With the gap in
// both boxes, the rectangles of two labels stay at least 4 pixels apart.
Box TurnedBox(const Point3& middle, float width, float height, float radians)
{
    const float halfWidth = 0.5f * (std::abs(width * std::cos(radians)) + std::abs(height * std::sin(radians))) + kGap;
    const float halfHeight = 0.5f * (std::abs(width * std::sin(radians)) + std::abs(height * std::cos(radians))) + kGap;
    return {middle.x - halfWidth, middle.y - halfHeight, middle.x + halfWidth, middle.y + halfHeight};
}
}  // namespace

StreetLabels::StreetLabels(std::vector<StreetLine> streets) : m_Streets(std::move(streets))
{
    for (const StreetLine& street : m_Streets)
        if (std::find(m_Names.begin(), m_Names.end(), street.name) == m_Names.end())
            m_Names.push_back(street.name);
}

size_t StreetLabels::Queue(Renderer::CFontDrawer& drawer, const Renderer::CCamera& camera)
{
    std::map<std::string, Stretch> longest;
    for (const StreetLine& street : m_Streets)
    {
        // A stretch is a single segment between neighbouring points; segments are not joined along
        // a road. Writing k + 1 < size copes with a road without points, where size - 1 would wrap
        // round.
        for (size_t k = 0; k + 1 < street.points.size(); ++k)
        {
            Point3 from, to;
            if (!camera.GLToScreen(from, street.points[k]) || !camera.GLToScreen(to, street.points[k + 1]))
                continue;
            const float dx = to.x - from.x;
            const float dy = to.y - from.y;
            Stretch& best = longest[street.name];
            if (const float length = std::hypot(dx, dy); length > best.length)
                best = {length, Point3((from.x + to.x) / 2, (from.y + to.y) / 2, 0.0f), dx, dy};
        }
    }
    CLowFont::CStyle style;
    style.m_ColorText = 0xFFFFFFFFu;
    style.m_ColorBorder = 0xFF000000u;
    style.m_fBorder = 1.5f;
    const Renderer::CTextStyleParams text(
        Library::CFontManager::ref().FindOrCreate(Library::CFontKey(Root::CStringHashKey("regular"), kFontSize, true)),
        style);
    const auto screenWidth = static_cast<float>(camera.m_FOV.m_Size.cx);
    const auto screenHeight = static_cast<float>(camera.m_FOV.m_Size.cy);
    std::vector<Box> placed;
    size_t queued = 0;
    for (const std::string& name : m_Names)
    {
        const auto stretch = longest.find(name);
        if (stretch == longest.end())
            continue;
        const Root::CStringHashKey key(Root::CString(name.c_str()));
        const Library::CSize size = drawer.GetTextExtent(text, key);
        if (size.cx == 0 || size.cy == 0)
            continue;
        // Counter-clockwise on the screen, whose y points down, and upright: within a quarter turn either way.
        float degrees = std::atan2(-stretch->second.dy, stretch->second.dx) * 57.29578f;
        // A road running down and to the left, dx = -10 and dy = 10, gives -135 degrees and
        // becomes 45: the same line, but the text is not upside down. Exactly -90 becomes 90.
        if (degrees > 90.0f)
            degrees -= 180.0f;
        else if (degrees <= -90.0f)
            degrees += 180.0f;
        const Point3& middle = stretch->second.middle;
        const Box box = TurnedBox(middle, static_cast<float>(size.cx), static_cast<float>(size.cy),
                                  degrees / 57.29578f);
        if (box.left < 0 || box.top < 0 || box.right > screenWidth || box.bottom > screenHeight ||
            std::any_of(placed.begin(), placed.end(), [&](const Box& other) { return other.Meets(box); }))
            continue;
        // The place is taken even when RenderText then returns 0; such a label blocks later ones
        // but is not counted.
        placed.push_back(box);
        Renderer::CTextDrawParams draw;
        draw.m_pText = &key;
        draw.m_Position = Library::Point2(middle.x - size.cx / 2.0f, middle.y - size.cy / 2.0f);
        draw.m_Angle = Library::AngleDegrees(degrees);
        queued += drawer.RenderText(text, draw) != 0;
    }
    return queued;
}
}  // namespace MorvaHost
