/*
 * Turns a route road or a vehicle location into a camera rotation and a target in the picture's
 * local frame. Both pose functions pass their positions through LaneAssistLocal with the same
 * anchor and correction, so the target lands where the picture was drawn. They are pure
 * calculations, apart from the road index that is corrected in place.
 */
#include "Map/Source/Map/Views/LaneAssist3D/LaneAssistCameraPose.h"

#include <cmath>

namespace Map
{
namespace
{
// The value the camera has always turned by; kept so that a tuned tilt draws the same picture.
constexpr float kPi = 3.141592f;

Library::DOUBLEPOSITION AsDouble(const Library::LONGPOSITION& position)
{
    return Library::DOUBLEPOSITION(position.lX, position.lY);
}

Library::Point3 Rotation(float tiltDegrees, float yaw)
{
    return Library::Point3(tiltDegrees * kPi / 180.0f, yaw, 0.0f);
}
}  // namespace

// Subtracting in double first keeps small offsets exact enough for a float. With an anchor
// longitude of 1000000, a position of 1000200 and a correction of 0.65, x is 130.
Library::Point2 LaneAssistLocal(const Library::DOUBLEPOSITION& position, const Library::DOUBLEPOSITION& anchor,
                                float correctionX)
{
    return Library::Point2(static_cast<float>(position.lX - anchor.lX) * correctionX,
                           static_cast<float>(position.lY - anchor.lY));
}

std::optional<LaneAssistCameraPose> RouteRoadCameraPose(const std::vector<Navigation::CRouteRoadData>& roads,
                                                        size_t& roadIndex, const Library::DOUBLEPOSITION& anchor,
                                                        float correctionX, float tiltDegrees)
{
    if (roads.empty())
        return std::nullopt;
    // Written back to the caller's variable; the empty check above keeps size() - 1 from wrapping.
    if (roadIndex >= roads.size())
        roadIndex = roads.size() - 1;
    const std::vector<Library::LONGPOSITION>& points = roads[roadIndex].m_geometry;
    if (points.empty())
        return std::nullopt;
    const Library::Point2 target = LaneAssistLocal(AsDouble(points.front()), anchor, correctionX);
    float yaw = 0.0f;
    if (roadIndex + 1 < roads.size())
    {
        const std::vector<Library::LONGPOSITION>& next = roads[roadIndex + 1].m_geometry;
        const Library::Point2 toward =
            LaneAssistLocal(AsDouble(next.empty() ? points.back() : next.front()), anchor, correctionX);
        // atan2(x, y) measures clockwise from north and the minus turns it into the camera's yaw:
        // a next road due east gives -pi/2, as a course of 90 does in VehicleCameraPose.
        yaw = -std::atan2(toward.x - target.x, toward.y - target.y);
    }
    return LaneAssistCameraPose{Rotation(tiltDegrees, yaw), Library::Point3d(target.x, target.y, 0.0)};
}

std::optional<LaneAssistCameraPose> VehicleCameraPose(const Position::CLocation& location,
                                                      const Library::DOUBLEPOSITION& anchor, float correctionX,
                                                      float tiltDegrees)
{
    if (location.m_position == Library::DOUBLEPOSITION::Invalid)
        return std::nullopt;
    const float yaw = -(location.m_course.Get() * kPi) / 180.0f;
    const Library::Point2 target = LaneAssistLocal(location.m_position, anchor, correctionX);
    return LaneAssistCameraPose{Rotation(tiltDegrees, yaw), Library::Point3d(target.x, target.y, 0.0)};
}
}  // namespace Map
