/*
 * Draws a bone's points, smoothed line, end directions and gaps to its children into the debug
 * object held by the settings. Without such an object both functions draw nothing. They only
 * append lines; committing them is left to the caller's side.
 */
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/SkeletonDebugLines.h"

namespace Map::LaneAssistSimple
{
namespace
{
constexpr uint32_t kPointsColour = 0xff96643c;
constexpr uint32_t kCentreLineColour = 0xff1428cd;
constexpr uint32_t kDirectionColour = 0xfffff000;
constexpr float kWidth = 0.05f;
// A child that starts farther than this from its parent's end is not joined to it.
constexpr float kJoinedDistance = 0.1f;

void DrawSegments(StaticDebugObject& debug, const std::vector<Library::Point2>& points, uint32_t colour)
{
    // Starting at 1 means an empty list or a single point draws nothing.
    for (size_t k = 1; k < points.size(); ++k)
        debug.AddLineDir(points[k - 1], points[k] - points[k - 1], colour, kWidth);
}
}  // namespace

void DrawBoneDebugLines(const std::vector<SkeletBone>& bones, const SkeletBone& bone)
{
    StaticDebugObject* debug = bone.m_pSettings->m_ptrDebugObject.get();
    const std::vector<Library::Point2>& smoothed = bone.m_Polyline.m_vPoints;
    // The emptiness check also protects the front() and back() calls below.
    if (debug == nullptr || smoothed.empty())
        return;
    DrawSegments(*debug, bone.m_vPoints, kPointsColour);
    DrawSegments(*debug, smoothed, kCentreLineColour);
    debug->AddLineDir(smoothed.front(), bone.m_ptFrontDir * 2.0f, kDirectionColour, kWidth);
    debug->AddLineDir(smoothed.back(), bone.m_ptBackDir * 2.0f, kDirectionColour, kWidth);
    for (const int32_t index : bone.m_vChildren)
    {
        const std::vector<Library::Point2>& child = bones[static_cast<size_t>(index)].m_Polyline.m_vPoints;
        if (child.empty())
            continue;
        // With the parent's end at (10, 0) and back direction (1, 0), a child starting at (9, 0)
        // gives gap (-1, 0) and dot product -1, so the line is drawn; a child at (11, 0) gives +1
        // and gets none.
        const Library::Point2 gap = child.front() - smoothed.back();
        if (gap.Length() > kJoinedDistance && gap.Dot(bone.m_ptBackDir) < 0.0f)
            debug->AddLineDir(smoothed.back(), gap, kCentreLineColour, kWidth);
    }
}

void DrawFrameAxes(const LaneAssistGeneratorSettings& settings)
{
    if (settings.m_ptrDebugObject == nullptr)
        return;
    settings.m_ptrDebugObject->AddLineDir(Library::Point2::Null, {5.0f, 0.0f}, kCentreLineColour, kWidth);
    settings.m_ptrDebugObject->AddLineDir(Library::Point2::Null, {0.0f, 5.0f}, kDirectionColour, kWidth);
}
}  // namespace Map::LaneAssistSimple
