#pragma once

#include "Map/Source/Map/Views/C3DMapView.h"

#include "Support/Pictures/Picture.h"

#include "Library/Source/Geo/LongPosition.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

// The marks a road mask lays along a road, as a picture shows them: what differs from the road's own colour next to
// its centre line, sampled every half pixel along the line on screen.
//
//   const Marks marks = MarksAlong(frame, OnScreen(view, road.line));
//   for (const Run& run : marks.runs) ... run.length ... marks.across[run.first] ...
namespace MorvaTest::RoadMarks
{
struct Pixel
{
    double x = 0.0;
    double y = 0.0;
};

// Marked samples one after the other: [first, end) of the samples, start and length in pixels along the line.
struct Run
{
    size_t first = 0;
    size_t end = 0;
    double start = 0.0;
    double length = 0.0;
};

struct Marks
{
    // For each sample, the marked half pixels across the line on both sides of it (0: the road's own colour).
    std::vector<int> across;
    std::vector<Run> runs;
};

// Samples along a line shorter than this judge nothing.
inline constexpr size_t kFewestSamples = 40;
// A colour this far (the sum over its channels) from the road's own is a mark.
inline constexpr int kMarkedDistance = 60;

inline std::array<int, 3> ColourAt(const CPicture& frame, const Pixel& at)
{
    const int x = static_cast<int>(std::floor(at.x));
    const int y = static_cast<int>(std::floor(at.y));
    if (x < 0 || y < 0 || x >= frame.m_nWidth || y >= frame.m_nHeight)
        return {-1000, -1000, -1000};
    const size_t i = 4 * (static_cast<size_t>(y) * static_cast<size_t>(frame.m_nWidth) + static_cast<size_t>(x));
    return {frame.m_vecPixels[i], frame.m_vecPixels[i + 1], frame.m_vecPixels[i + 2]};
}

// The line's points where the view shows them (engine thread), those behind the camera left out.
inline std::vector<Pixel> OnScreen(C3DMapView& view, const std::vector<Library::LONGPOSITION>& line)
{
    std::vector<Pixel> screen;
    for (const Library::LONGPOSITION& position : line)
    {
        Library::Point2 point;
        if (view.GeoToScreen(point, position))
            screen.push_back({point.x, point.y});
    }
    return screen;
}

// The marks along the part of the line in the frame (in the order of its points); none when too little of it is.
inline Marks MarksAlong(const CPicture& frame, const std::vector<Pixel>& line)
{
    std::vector<std::pair<Pixel, Pixel>> samples;  // the point and the unit normal
    for (size_t i = 0; i + 1 < line.size(); ++i)
    {
        const double dx = line[i + 1].x - line[i].x;
        const double dy = line[i + 1].y - line[i].y;
        const double length = std::hypot(dx, dy);
        if (length < 0.5)
            continue;
        for (double s = 0.0; s < length; s += 0.5)
        {
            const Pixel at{line[i].x + dx * s / length, line[i].y + dy * s / length};
            // Only what the frame shows.
            if (at.x >= 0.0 && at.y >= 0.0 && at.x < frame.m_nWidth && at.y < frame.m_nHeight)
                samples.push_back({at, {-dy / length, dx / length}});
        }
    }
    if (samples.size() < kFewestSamples)
        return {};
    // The road's own colour is the commonest along its centre line; marks differ from it.
    std::map<std::array<int, 3>, int> counts;
    for (const auto& sample : samples)
        ++counts[ColourAt(frame, sample.first)];
    const std::array<int, 3> fill =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    const auto marked = [&](const std::array<int, 3>& colour)
    {
        return std::abs(colour[0] - fill[0]) + std::abs(colour[1] - fill[1]) + std::abs(colour[2] - fill[2]) >
               kMarkedDistance;
    };
    Marks marks;
    for (const auto& [at, normal] : samples)
    {
        int width = 0;
        for (const double side : {1.0, -1.0})
            for (double t = side > 0 ? 0.0 : 0.5; t < 12.0; t += 0.5)
            {
                if (!marked(ColourAt(frame, {at.x + side * t * normal.x, at.y + side * t * normal.y})))
                    break;
                ++width;
            }
        marks.across.push_back(width);
    }
    for (size_t first = 0; first < marks.across.size();)
    {
        if (marks.across[first] == 0)
        {
            ++first;
            continue;
        }
        size_t end = first;
        while (end < marks.across.size() && marks.across[end] > 0)
            ++end;
        marks.runs.push_back({first, end, 0.5 * static_cast<double>(first), 0.5 * static_cast<double>(end - first)});
        first = end;
    }
    return marks;
}
}  // namespace MorvaTest::RoadMarks
