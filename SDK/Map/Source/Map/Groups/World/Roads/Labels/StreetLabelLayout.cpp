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
// A straight stretch keeps its line within this share of the text's height of its chord.
constexpr float kStretchBend = 0.5f;
// Half the side of the squares that claim a label's screen space, in its text's height: the text and a little room
// around it.
constexpr float kCoverHalfSide = 0.6f;
// Pixels between the points where a line is looked at for whether it runs in view.
constexpr float kViewProbePixels = 8.0f;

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

namespace
{
// A line's points on screen with the distance along it to each, and the part of it in view.
struct LineInView
{
    std::vector<Library::Point2> points;
    std::vector<float> along;
    float first = -1.0f;  // where it first runs in view; -1 for never
    float last = -1.0f;   // where it last does

    // The point at a distance along the line.
    Library::Point2 At(float distance) const
    {
        const size_t next = static_cast<size_t>(std::upper_bound(along.begin(), along.end(), distance) - along.begin());
        if (next >= points.size())
            return points.back();
        const float span = along[next] - along[next - 1];
        return span > 0.0f ? points[next - 1] + (points[next] - points[next - 1]) * ((distance - along[next - 1]) / span)
                           : points[next];
    }

    // Whether the stretch from one distance to another keeps within bend pixels of its chord, which is nearly as
    // long as the stretch (a line folded back on itself is no straight one).
    bool IsStraight(float from, float to, float bend) const
    {
        const Library::Point2 a = At(from);
        const Library::Point2 chord = At(to) - a;
        const float length = chord.Length();
        if (length < 0.9f * (to - from))
            return false;
        for (size_t i = 0; i < points.size(); ++i)
        {
            if (along[i] <= from || along[i] >= to)
                continue;
            const Library::Point2 off = points[i] - a;
            if (std::abs(off.x * chord.y - off.y * chord.x) / length > bend)
                return false;
        }
        return true;
    }
};

// The runs of the line's points that project (a point beyond the loaded terrain does not), each with the part of
// it in view, found every few pixels along it: a long segment may cross the view with both its ends beyond it.
std::vector<LineInView> ProjectLine(const IStreetScreen& screen)
{
    std::vector<LineInView> runs;
    LineInView run;
    const auto end = [&]
    {
        if (run.points.size() >= 2)
            runs.push_back(std::move(run));
        run = {};
    };
    for (size_t i = 0; i < screen.PointCount(); ++i)
    {
        Library::Point2 point;
        if (!screen.PointOnScreen(i, point))
        {
            end();
            continue;
        }
        run.along.push_back(run.points.empty() ? 0.0f : run.along.back() + (point - run.points.back()).Length());
        run.points.push_back(point);
    }
    end();
    for (LineInView& line : runs)
        for (size_t i = 0; i + 1 < line.points.size(); ++i)
        {
            const float span = line.along[i + 1] - line.along[i];
            const int steps = std::max(1, static_cast<int>(std::ceil(span / kViewProbePixels)));
            for (int k = 0; k <= steps; ++k)
            {
                const float t = static_cast<float>(k) / static_cast<float>(steps);
                if (!screen.IsInView(line.points[i] + (line.points[i + 1] - line.points[i]) * t))
                    continue;
                line.first = line.first < 0.0f ? line.along[i] + t * span : line.first;
                line.last = line.along[i] + t * span;
            }
        }
    return runs;
}

// The pieces laid one after another along the line from a distance on, each on a straight stretch of its own width
// in view, a gap apart; none when one does not fit so. The pieces run in reading order left to right.
std::vector<Label> PiecesFrom(const LineInView& line, const IStreetScreen& screen,
                              const std::vector<std::pair<Root::CStringHashKey, Library::CSize>>& pieces, float start,
                              float gap)
{
    std::vector<Label> labels;
    float at = start;
    for (const auto& [text, size] : pieces)
    {
        const float from = at;
        const float to = at + static_cast<float>(size.cx);
        if (to > line.last)
            return {};
        const Library::Point2 a = line.At(from);
        const Library::Point2 b = line.At(to);
        if (!screen.IsInView(a) || !screen.IsInView(b) ||
            !line.IsStraight(from, to, kStretchBend * static_cast<float>(size.cy)))
            return {};
        labels.push_back(Label{text, UprightAngle(a, b), line.At(0.5f * (from + to)) - Half(size), size});
        at = to + gap;
    }
    return labels;
}
}  // namespace

std::vector<Label> LayOutStreetNameAlongLine(const IStreetScreen& screen, const Root::CStringHashKey& name)
{
    const Library::CSize whole = screen.TextSize(name);
    if (!IsMeasured(whole) || screen.PointCount() < 2)
        return {};
    // The whole name as one piece, then its words.
    std::vector<std::vector<std::pair<Root::CStringHashKey, Library::CSize>>> layouts{{{name, whole}}};
    std::vector<std::pair<Root::CStringHashKey, Library::CSize>> words;
    for (Root::CStringHashKey rest = name; !rest.GetText().IsEmpty();)
    {
        auto [word, after] = SplitByDelimiter(rest, /*reverse=*/false);
        const Library::CSize size = screen.TextSize(word);
        if (!IsMeasured(size))
            return {};
        words.emplace_back(std::move(word), size);
        rest = std::move(after);
    }
    if (words.size() > 1)
        layouts.push_back(words);
    const float gap = 0.3f * static_cast<float>(whole.cy);
    const std::vector<LineInView> runs = ProjectLine(screen);
    for (const std::vector<std::pair<Root::CStringHashKey, Library::CSize>>& pieces : layouts)
    {
        float length = gap * static_cast<float>(pieces.size() - 1);
        for (const auto& [text, size] : pieces)
            length += static_cast<float>(size.cx);
        for (const LineInView& line : runs)
        {
            if (line.first < 0.0f || line.last - line.first < length)
                continue;
            // From the middle of the part in view outwards, every quarter of the name's length.
            const float middle = 0.5f * (line.first + line.last) - 0.5f * length;
            for (float shift = 0.0f; middle - shift >= line.first || middle + shift <= line.last - length;
                 shift += 0.25f * length)
                for (const float start : {middle - shift, middle + shift})
                {
                    if (start < line.first || start + length > line.last)
                        continue;
                    // Words read left to right: along a line drawn right to left they go from its end back.
                    std::vector<std::pair<Root::CStringHashKey, Library::CSize>> ordered = pieces;
                    if (line.At(start + length).x < line.At(start).x)
                        std::reverse(ordered.begin(), ordered.end());
                    std::vector<Label> labels = PiecesFrom(line, screen, ordered, start, gap);
                    if (!labels.empty() && TurnsGently(labels))
                        return labels;
                    if (shift == 0.0f)
                        break;
                }
        }
    }
    return {};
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
        // Evenly from one end of the baseline to the other, no farther apart than the text is high.
        const float half = kCoverHalfSide * h;
        const int gaps = std::max(1, static_cast<int>(std::ceil(w / h)));
        for (int i = 0; i <= gaps; ++i)
        {
            const Library::Point2 at = start + (end - start) * (static_cast<float>(i) / static_cast<float>(gaps));
            squares.push_back(Library::TRect<float>{at.x - half, at.y - half, at.x + half, at.y + half});
        }
    }
    return squares;
}
}  // namespace Map
