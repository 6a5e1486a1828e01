/*
 * Splits a polyline by walking its step lengths until the wanted distance falls inside a segment,
 * then dividing that segment or moving the cut to its start point. The front reuses the incoming
 * line's storage, while BackFrom copies the tail into a new line.
 */
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/PolylineCut.h"

#include "Root/Source/Log/Log.h"

#include <algorithm>

namespace Map::LaneAssistSimple
{
namespace
{
// The back part from point `first` on, its first step of length 0 and its second of `firstStep`.
Polyline BackFrom(const Polyline& line, size_t first, const Library::Point2& start, float firstStep)
{
    Polyline back;
    back.m_vPoints.push_back(start);
    back.m_vPoints.insert(back.m_vPoints.end(), line.m_vPoints.begin() + static_cast<std::ptrdiff_t>(first),
                          line.m_vPoints.end());
    // The step into point `first` is replaced by firstStep, so copying resumes one entry later.
    back.m_vLengths = {0.0f, firstStep};
    back.m_vLengths.insert(back.m_vLengths.end(), line.m_vLengths.begin() + static_cast<std::ptrdiff_t>(first) + 1,
                           line.m_vLengths.end());
    return back;
}
}  // namespace

std::pair<Polyline, Polyline> FrontCutPolyLine(Polyline&& line, float cut, float minCut)
{
    const size_t n = line.m_vPoints.size();
    float remaining = std::max(cut, minCut);
    for (size_t i = 0; i < n && i < line.m_vLengths.size(); ++i)
    {
        // Step 0 has no segment before it and never takes the cut. With lengths {0, 10, 10} and
        // minCut 3, a cut at 12 leaves t = 2 in the last segment and moves onto the middle point;
        // a cut at 18 gives t = 8 and rest = 2, which become 7 and 3.
        remaining -= line.m_vLengths[i];
        if (remaining >= 0.0f || i == 0)
            continue;
        const float length = line.m_vLengths[i];
        float t = length + remaining;
        float rest = -remaining;
        Polyline back;
        if (t >= minCut)
        {
            if (rest < minCut)
            {
                t = length - minCut;
                rest = minCut;
            }
            const Library::Point2 q =
                line.m_vPoints[i - 1] + (line.m_vPoints[i] - line.m_vPoints[i - 1]) * (t / length);
            // The tail has to be copied before the front is truncated in place.
            back = BackFrom(line, i, q, rest);
            line.m_vPoints.resize(i);
            line.m_vLengths.resize(i);
            line.m_vPoints.push_back(q);
            line.m_vLengths.push_back(t);
        }
        else
        {
            back = BackFrom(line, i, line.m_vPoints[i - 1], length);
            line.m_vPoints.resize(i);
            line.m_vLengths.resize(i);
        }
        return {std::move(line), std::move(back)};
    }
    MORVA_LOG(Error) << "Couldn't cut polyline - it is too short";
    Polyline back;
    // A line of fewer than two points gives an empty back.
    if (n >= 2)
    {
        back.m_vPoints = {line.m_vPoints[n - 2], line.m_vPoints[n - 1]};
        back.m_vLengths = {0.0f, line.m_vLengths.size() == n ? line.m_vLengths[n - 1] : 0.0f};
    }
    return {std::move(line), std::move(back)};
}
}  // namespace Map::LaneAssistSimple
