// The globe's helpers (an object's matrix standing on the sphere, horizon tests), picking, and the vehicle heading
// the indicator turns by.
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Position/Source/Position/Module/Interface/ISDKPosition.h"

#include "Library/Source/Math/CMath.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Log/Log.h"

#include <cmath>

namespace
{
// The single-precision cosine of a quarter turn, as the globe's matrix carries it.
constexpr float kQuarterTurnCosine = 3.1391647e-7f;
// Degrees to radians for hundred-thousandths of a degree: 9000000 units give about 1.5708, a
// quarter turn.
constexpr float kRadiansPerUnit = 1.7453289e-7f;
// A repeated heading message is written at most this often.
constexpr uint32_t kMessagePeriod = 1001;

// Fills the rotation and scale part only; the translation and the last column stay those of the
// identity.
Library::Matrix4 Rows(float a0, float a1, float a2, float b0, float b1, float b2, float c0, float c1, float c2)
{
    Library::Matrix4 m = Library::Matrix4::m_Identity;
    m.m_m[0] = a0;
    m.m_m[1] = a1;
    m.m_m[2] = a2;
    m.m_m[4] = b0;
    m.m_m[5] = b1;
    m.m_m[6] = b2;
    m.m_m[8] = c0;
    m.m_m[9] = c1;
    m.m_m[10] = c2;
    return m;
}

// The product needs a matrix of its own, because m is still being read as an operand.
void Append(Library::Matrix4& m, const Library::Matrix4& later)
{
    Library::Matrix4 product;
    m.Multiply(product, later);
    m = product;
}

// A Debug message of its call site, written when at least 1001 ms passed since it was last written.
void Throttled(uint32_t& last, const char* text)
{
    // The unsigned difference stays right when the tick counter wraps around.
    const uint32_t now = CLowTime::TimeGetTickApp();
    if (now - last < kMessagePeriod)
        return;
    last = now;
    MORVA_LOG(Debug) << text;
}

// Each message has its own time stamp, so one does not hold back another. The stamps are shared by
// all views.
uint32_t g_attitudeMessage = 0;
uint32_t g_matchedMessage = 0;
uint32_t g_northMessage = 0;
}  // namespace

// Builds the matrix in a fixed order: scale, the object's own rotation, standing it up, moving it
// out to the surface, then turning it to its latitude and longitude. Scaling comes before the
// move, so the radius itself is not scaled.
void C3DMapView::GeoToMatrix(Library::Matrix4& out, const Library::Point2& position, float scale,
                             const Library::Point3* axisScale, const Library::Point3* rotation)
{
    out = Library::Matrix4::m_Identity;
    const float s = scale * ms_fGlobeRadiusesRatio;
    const Library::Point3 factors = axisScale != nullptr ? *axisScale * s : Library::Point3(s, s, s);
    Append(out, Rows(factors.x, 0, 0, 0, factors.y, 0, 0, 0, factors.z));
    if (rotation != nullptr)
        out.RotateLocal(*rotation);
    Append(out, Rows(1, 0, 0, 0, kQuarterTurnCosine, 1, 0, -1, kQuarterTurnCosine));
    // The object first stands at latitude 0, longitude 0, on the z axis. The turns below carry it
    // along: a latitude of 90 degrees takes (0, 0, R) to (0, R, 0).
    out.m_m[12] = 0.0f;
    out.m_m[13] = 0.0f;
    out.m_m[14] = ms_fGlobeRadius;
    const float phi = position.y * kRadiansPerUnit;
    const float lambda = position.x * kRadiansPerUnit;
    if (phi != 0.0f)
        Append(out, Rows(1, 0, 0, 0, std::cos(phi), -std::sin(phi), 0, std::sin(phi), std::cos(phi)));
    if (lambda != 0.0f)
        Append(out, Rows(std::cos(lambda), 0, -std::sin(lambda), 0, 1, 0, std::sin(lambda), 0, std::cos(lambda)));
}

// A point is in view when the line from the eye to it runs against the outward normal there. For
// an eye at (0, 0, 3R) the point (0, 0, R) gives -1 and is visible; (0, 0, -R) gives 1 and is
// hidden. The globe's centre must be the origin of the eye's coordinates.
bool C3DMapView::IsPosVisibleOnGlobe(const Library::Point3& eye, const Library::LONGPOSITION& position)
{
    const Library::Point3 surface =
        Library::CMath::GeoTo3d(
            Library::Point2(static_cast<float>(position.lX) * 0.00001f, static_cast<float>(position.lY) * 0.00001f)) *
        ms_fGlobeRadius;
    const auto unit = [](const Library::Point3& v)
    {
        // A zero vector is left as it is instead of dividing by zero: an eye exactly on the point
        // gives a product of 0, which counts as visible.
        const float length = v.Length();
        return length == 0.0f ? v : v / length;
    };
    return unit(surface - eye).Dot(unit(surface)) <= 0.0f;
}

bool C3DMapView::IsRectVisibleOnGlobe(const Library::Point3& eye, const Library::LONGRECT& rect)
{
    for (const Library::LONGPOSITION& corner :
         {Library::LONGPOSITION(rect.lLeft, rect.lTop), Library::LONGPOSITION(rect.lRight, rect.lTop),
          Library::LONGPOSITION(rect.lLeft, rect.lBottom), Library::LONGPOSITION(rect.lRight, rect.lBottom)})
        if (IsPosVisibleOnGlobe(eye, corner))
            return true;
    return false;
}

std::vector<Map::CScreenLabel> C3DMapView::ObjectsAtPoint(const Library::Point2i& screen) const
{
    std::vector<Map::CScreenLabel> objects = m_ScreenLabels.GetLabels(Library::CPoint(screen.x, screen.y));
    const Library::LONGPOSITION position = ScreenToGeo(screen).l();
    // The map position comes after the labels hit, and is left out when the pixel does not meet
    // the ground.
    if (position.IsValid())
        objects.emplace_back(Map::ELabelType::LtMapPosition, Library::CRect(), position, uint64_t{0});
    return objects;
}

// Falls back step by step: attitude if asked for, then the matched course, then the raw course,
// then north. A hidden indicator or another rotation source goes straight to north.
Library::Heading C3DMapView::GetVehicleRotation() const
{
    const C3DMapPositionIndicatorSettings* settings = m_PositionIndicatorSettings.Get();
    if (settings != nullptr && settings->GetVisible())
    {
        const Map::EIndicatorRotation source = settings->GetIndicatorRotation();
        if (source == Map::EIndicatorRotation::Attitude || source == Map::EIndicatorRotation::MapMatched)
        {
            if (source == Map::EIndicatorRotation::Attitude)
            {
                const Library::Heading attitude = m_Position.GetAttitude().m_heading;
                if (attitude.IsValid())
                    return attitude;
                Throttled(g_attitudeMessage, "GetVehicleRotation() attitude heading requested, but not available");
            }
            if (m_Location.m_snapped.m_course.IsValid())
                return m_Location.m_snapped.m_course;
            Throttled(g_matchedMessage, "GetVehicleRotation() map matched heading requested, but not available");
            if (m_Location.m_raw.m_course.IsValid())
                return m_Location.m_raw.m_course;
        }
    }
    Throttled(g_northMessage, "GetVehicleRotation() using default rotation to north");
    return Library::Heading(0.0f);
}
