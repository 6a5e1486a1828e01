// Conversions between screen pixels, local scene coordinates and geographic points.
#include "Renderer/Source/3D/Objects/Camera/CCamera.h"

#include <cmath>

namespace Renderer
{
using Library::Point3;

bool CCamera::ScreenToGL(Point3& out, const Point3& screen) const
{
    const float w = static_cast<float>(m_FOV.m_Size.cx);
    const float h = static_cast<float>(m_FOV.m_Size.cy);
    // Maps pixels to the -1 to 1 device range and flips y. In an 800 by 480 viewport pixel (400,
    // 120) at depth 0 becomes (0, 0.5, -1).
    const Point3 device(2.0f * screen.x / w - 1.0f, 2.0f * (h - screen.y) / h - 1.0f, 2.0f * screen.z - 1.0f);
    return m_matViewProjectionInv.TransformPoint(out, device);
}

bool CCamera::GLOnScreen(const Point3& local) const
{
    Point3 device;
    if (!m_matViewProjection.TransformPoint(device, local))
        return false;
    // Strict comparisons: a point exactly on the border does not count as on screen.
    return device.z > -1.0f && device.z < 1.0f && device.x > -1.0f && device.x < 1.0f && device.y > -1.0f &&
           device.y < 1.0f;
}

bool CCamera::GLToScreen(Point3& out, const Point3& local) const
{
    Point3 device;
    // When the transform fails, out keeps its previous value.
    if (!m_matViewProjection.TransformPoint(device, local))
        return false;
    const float w = static_cast<float>(m_FOV.m_Size.cx);
    const float h = static_cast<float>(m_FOV.m_Size.cy);
    out = Point3((device.x + 1.0f) * w * 0.5f, h - (device.y + 1.0f) * h * 0.5f, (device.z + 1.0f) * 0.5f);
    // Only depth decides, so a point beside the viewport still returns true. The small excess over
    // 1 tolerates rounding at the far plane.
    return out.z >= 0.0f && out.z <= 1.0001f;
}

bool CCamera::GLToScreen(Point3& out, const Point3& local, const Library::CSize& size) const
{
    if (!GLToScreen(out, local))
        return false;
    const int left = static_cast<int>(out.x) - size.cx / 2;
    const int top = static_cast<int>(out.y) - size.cy / 2;
    // A label 100 wide centred at x = -40 spans -90 to 10 and passes; touching an edge is enough.
    return !(left > m_FOV.m_Size.cx || left + size.cx < 0 || top + size.cy < 0 || top > m_FOV.m_Size.cy);
}

bool CCamera::GeoToScreen(Library::Point2& out, const Point3& geo) const
{
    // Reorders longitude, latitude, height into scene axes: height becomes y and latitude becomes
    // negated z.
    const Point3 local((geo.x - m_vWorldOffset.x) * m_fCorrectionX, geo.z - m_vWorldOffset.y,
                       -geo.y - m_vWorldOffset.z);
    Point3 screen;
    if (!GLToScreen(screen, local))
        return false;
    out = Library::Point2(screen.x, screen.y);
    return true;
}
}  // namespace Renderer
