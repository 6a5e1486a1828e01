#include "Map/Source/Map/Groups/World/Roads/Labels/StreetLabelLayout.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace Map
{
namespace
{
constexpr float kPi = 3.141592f;

bool IsMeasured(const Library::CSize& size)
{
    return size.cx > 0 && size.cy > 0;
}

Library::Point2 Half(const Library::CSize& size)
{
    return Library::Point2(static_cast<float>(size.cx) * 0.5f, static_cast<float>(size.cy) * 0.5f);
}

// A piece of the given width starting at from along the segment to to, as its centre.
Library::Point2 PieceCentre(const Library::Point2& from, const Library::Point2& to, float length, int width)
{
    return from + (to - from) * (static_cast<float>(width) * 0.5f / length);
}

// Neighbouring pieces that turn too sharply make the name unreadable: then it gets no label.
bool TurnsGently(const std::vector<Label>& labels)
{
    for (size_t i = 1; i < labels.size(); ++i)
    {
        const Library::AngleDegrees turn = (labels[i - 1].angle - labels[i].angle).Range180();
        if (std::abs(turn.Get()) > cMaxAngleDiffTolerance)
            return false;
    }
    return true;
}

// The words left over after the name's first segment, one piece (or all of them) per following segment from point
// index (on screen at from) on. False when they do not fit before the line ends.
bool LayOutRest(const IStreetScreen& screen, Root::CStringHashKey text, size_t index, Library::Point2 from,
                std::vector<Label>& labels)
{
    while (!text.GetText().IsEmpty())
    {
        const Library::CSize size = screen.TextSize(text);
        Library::Point2 to;
        if (!IsMeasured(size) || index + 1 >= screen.PointCount() || !screen.PointOnScreen(index + 1, to))
            return false;
        const float length = (from - to).Length();
        const float angle = PieceAngle(UprightAngle(from, to), from, to);
        if (length > static_cast<float>(size.cx))
        {
            labels.push_back(Label{text, angle, PieceCentre(from, to, length, size.cx) - Half(size), size});
            return true;
        }
        auto [part, rest] = SplitByDelimiter(text, from.x > to.x);
        if (!part.GetText().IsEmpty())
        {
            const Library::CSize partSize = screen.TextSize(part);
            if (!IsMeasured(partSize) || !(length > static_cast<float>(partSize.cx)))
                return false;
            labels.push_back(Label{part, angle, PieceCentre(from, to, length, partSize.cx) - Half(partSize), partSize});
        }
        text = std::move(rest);
        ++index;
        from = to;
    }
    return true;
}
}  // namespace

float UprightAngle(const Library::Point2& from, const Library::Point2& to)
{
    const Library::Point2 d = from - to;
    float angle = std::atan2(d.x, d.y) * 180.0f / kPi + 90.0f;
    angle = std::fmod(angle + 180.0f, 360.0f);
    if (angle < 0.0f)
        angle += 360.0f;
    angle -= 180.0f;
    // Text never reads upside down.
    if (angle > 90.0f)
        angle -= 180.0f;
    if (angle < -90.0f)
        angle += 180.0f;
    angle = std::fmod(angle, 360.0f);
    return angle < 0.0f ? angle + 360.0f : angle;
}

float PieceAngle(float upright, const Library::Point2& from, const Library::Point2& to)
{
    if (from.x > to.x)
        return upright;
    if (to.y > from.y)
        return upright > 0.0f && upright < 90.0f ? upright + 180.0f : upright;
    if (to.y < from.y)
        return upright > 270.0f ? upright - 180.0f : upright;
    return upright;
}

std::pair<Root::CStringHashKey, Root::CStringHashKey> SplitByDelimiter(const Root::CStringHashKey& text, bool reverse)
{
    const char* buffer = text.GetText().GetBuffer();
    const char* space = std::strchr(buffer, ' ');
    if (space == nullptr)
        return {text, Root::CStringHashKey()};
    Root::CStringHashKey before(Root::CString(std::string(buffer, space).c_str()));
    Root::CStringHashKey after(space + 1);
    if (reverse)
        return {std::move(after), std::move(before)};
    return {std::move(before), std::move(after)};
}

std::vector<Label> LayOutStreetName(const IStreetScreen& screen, const Root::CStringHashKey& name, size_t segment)
{
    const Library::CSize size = screen.TextSize(name);
    Library::Point2 p0;
    Library::Point2 p1;
    if (!IsMeasured(size) || segment + 1 >= screen.PointCount() || !screen.PointOnScreen(segment, p0) ||
        !screen.PointOnScreen(segment + 1, p1))
        return {};
    const float length = (p0 - p1).Length();
    const float upright = UprightAngle(p0, p1);
    Library::Point2 middle;
    if (1.2f * length > static_cast<float>(size.cx) && screen.SegmentMiddleOnScreen(segment, middle))
        return {Label{name, upright, middle - Half(size), size}};

    // Too short for the whole name: its first word (its last, drawn right to left) ends at the segment's end, and
    // the other words follow the line on.
    auto [part, rest] = SplitByDelimiter(name, p0.x > p1.x);
    if (part.GetText().IsEmpty() || part == name)
        return {};
    const Library::CSize partSize = screen.TextSize(part);
    if (!IsMeasured(partSize) || partSize.cx > static_cast<int>(length))
        return {};
    std::vector<Label> labels{
        Label{part, PieceAngle(upright, p0, p1), PieceCentre(p1, p0, length, partSize.cx) - Half(partSize), partSize}};
    if (!LayOutRest(screen, std::move(rest), segment + 1, p1, labels) || !TurnsGently(labels))
        return {};
    return labels;
}

std::vector<Library::TRect<float>> CoverSquares(const std::vector<Label>& labels)
{
    std::vector<Library::TRect<float>> squares;
    for (const Label& label : labels)
    {
        const float radians = label.angle.Get() * kPi / 180.0f;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        const float w = static_cast<float>(label.size.cx);
        const float h = static_cast<float>(label.size.cy);
        if (!(h > 0.0f))
            continue;
        const Library::Point2 centre = label.position + Half(label.size);
        const Library::Point2 start(centre.x - c * w * 0.5f, centre.y + s * w * 0.5f);
        const Library::Point2 end(centre.x + c * w * 0.5f, centre.y - s * w * 0.5f);
        const int count = std::max(1, static_cast<int>(std::ceil((w + h * 0.5f) / (2.0f * h))));
        for (int i = 1; i <= count; ++i)
        {
            const Library::Point2 at = start + (end - start) * (static_cast<float>(i) / static_cast<float>(count));
            squares.push_back(Library::TRect<float>{at.x - h, at.y - h, at.x + h, at.y + h});
        }
    }
    return squares;
}
}  // namespace Map
