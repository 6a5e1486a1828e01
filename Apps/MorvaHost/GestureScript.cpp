#include "MorvaHost/GestureScript.h"

#include <algorithm>
#include <cmath>

namespace MorvaHost
{
namespace
{
using Library::CPointerEventArgs;

constexpr double kPi = 3.14159265358979;
constexpr double kLongestStep = 4.0;   // pixels a finger moves at a time
constexpr double kLargestTurn = 10.0;  // degrees two fingers turn at a time
// Two fingers' detector turns half a degree of tilt per point that both move.
constexpr double kPointsPerTiltDegree = 2.0;

struct Finger
{
    double x = 0;
    double y = 0;
};

// Where the gesture's fingers are at a part (0 to 1) of its way, one finger or two.
std::vector<Finger> FingersAt(const MapGesture& gesture, double part, double cx, double cy, double radius, double scale)
{
    switch (gesture.kind)
    {
    case MapGesture::Drag:
        return {{cx + gesture.x * part, cy + gesture.y * part}};
    case MapGesture::Tap:
        return {{gesture.x, gesture.y}};
    case MapGesture::Pinch:
    {
        // Geometric, so that each step scales the map alike.
        const double half = radius * std::pow(gesture.x, part);
        return {{cx, cy - half}, {cx, cy + half}};
    }
    case MapGesture::Rotate:
    {
        // The detector measures the fingers' direction from the y axis and turns the map by how much it fell.
        const double angle = -gesture.x * part * kPi / 180.0;
        const double dx = radius * std::sin(angle);
        const double dy = radius * std::cos(angle);
        return {{cx - dx, cy - dy}, {cx + dx, cy + dy}};
    }
    case MapGesture::Tilt:
    {
        const double up = gesture.x * part * kPointsPerTiltDegree * scale;
        return {{cx - radius, cy - up}, {cx + radius, cy - up}};
    }
    }
    return {};
}

ScriptedEvent Event(uint32_t type, uint32_t finger, const Finger& at)
{
    ScriptedEvent scripted;
    scripted.event.m_eType = type;
    scripted.event.m_nPointerId = finger;
    scripted.event.m_iX = static_cast<int32_t>(std::lround(at.x));
    scripted.event.m_iY = static_cast<int32_t>(std::lround(at.y));
    return scripted;
}

// The longest way a finger goes, in pixels.
double LongestWay(const MapGesture& gesture, double radius, double scale)
{
    switch (gesture.kind)
    {
    case MapGesture::Drag:
        return std::hypot(gesture.x, gesture.y);
    case MapGesture::Pinch:
        return std::abs(radius * gesture.x - radius);
    case MapGesture::Rotate:
        return radius * std::abs(gesture.x) * kPi / 180.0;
    case MapGesture::Tilt:
        return std::abs(gesture.x) * kPointsPerTiltDegree * scale;
    case MapGesture::Tap:
        return 0;
    }
    return 0;
}

int MovesOf(const MapGesture& gesture, int frames, double radius, double scale)
{
    if (gesture.kind == MapGesture::Tap)
        return 0;
    const int turns =
        gesture.kind == MapGesture::Rotate ? static_cast<int>(std::ceil(std::abs(gesture.x) / kLargestTurn)) : 0;
    const int steps = static_cast<int>(std::ceil(LongestWay(gesture, radius, scale) / kLongestStep));
    // As many moves in each frame, so that each frame ends its share of the way.
    const int perFrame = (std::max({turns, steps, 1}) + frames - 1) / frames;
    return perFrame * frames;
}
}  // namespace

std::vector<std::vector<ScriptedEvent>> GestureEvents(const std::vector<MapGesture>& gestures, int frames, int width,
                                                      int height, float scale)
{
    frames = std::max(frames, 1);
    std::vector<std::vector<ScriptedEvent>> events(static_cast<size_t>(frames));
    const int count = static_cast<int>(gestures.size());
    const double cx = width / 2.0;
    const double cy = height / 2.0;
    const double radius = std::min(width, height) / 4.0;
    for (int g = 0; g < count; ++g)
    {
        const MapGesture& gesture = gestures[static_cast<size_t>(g)];
        const int first = std::min(g * frames / count, frames - 1);
        const int share = std::max(1, (g + 1) * frames / count - first);
        const int moves = MovesOf(gesture, share, radius, scale);
        // The frame of each move, the presses in the first's and the releases in the last's.
        const auto frame = [&](int move) -> std::vector<ScriptedEvent>&
        { return events[static_cast<size_t>(first + std::min(move * share / std::max(moves, 1), share - 1))]; };
        const std::vector<Finger> start = FingersAt(gesture, 0.0, cx, cy, radius, scale);
        for (size_t f = 0; f < start.size(); ++f)
            frame(0).push_back(Event(CPointerEventArgs::Pressed, static_cast<uint32_t>(f + 1), start[f]));
        frame(0)[frame(0).size() - start.size()].rest = g > 0;
        // Two fingers side by side become a tilt on a move that moves nothing.
        if (gesture.kind == MapGesture::Tilt)
            frame(0).push_back(Event(CPointerEventArgs::Moved, 1, start[0]));
        std::vector<Finger> at = start;
        for (int move = 1; move <= moves; ++move)
        {
            at = FingersAt(gesture, static_cast<double>(move) / moves, cx, cy, radius, scale);
            for (size_t f = 0; f < at.size(); ++f)
                frame(move - 1).push_back(Event(CPointerEventArgs::Moved, static_cast<uint32_t>(f + 1), at[f]));
        }
        std::vector<ScriptedEvent>& last = frame(std::max(moves - 1, 0));
        for (size_t f = at.size(); f-- > 0;)
            last.push_back(Event(CPointerEventArgs::Released, static_cast<uint32_t>(f + 1), at[f]));
        last.back().tap = gesture.kind == MapGesture::Tap;
    }
    return events;
}
}  // namespace MorvaHost
