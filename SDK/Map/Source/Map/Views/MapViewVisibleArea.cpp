// The largest geographic rectangle the active render camera can show: on the flat map from the frustum and the
// terrain heights below it, on the globe from where the frustum's rays meet the sphere, widened where the camera looks
// past the horizon or at a pole.
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Renderer/Source/Terrain/C3DMapHeightmap.h"

#include "Library/Source/Math/CBSphere.h"
#include "Library/Source/Math/CMath.h"
#include "Library/Source/Math/LineTemplate.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace
{
constexpr float kPi = 3.141592f;
constexpr float kHalfPi = 1.5707960f;
constexpr int32_t kHalfTurn = 18000000;
constexpr int32_t kQuarterTurn = 9000000;
// The flat area grows with the heights under it; it settles within a few rounds, and this many always end it.
constexpr int kMaxFlatRounds = 16;
// Indices of the corner rays, walked round the view; the camera's quadrant picks the starting
// place and the next three follow in the order north, east, south, west.
constexpr std::array<int, 4> kEdgeIndices = {0, 3, 2, 1};

// Wraps into the range from -half up to, but not including, half. With half 18000000, 18100000
// becomes 100000 after the modulo and ends as -17900000. The sum is taken in 64 bits because value
// + half can overflow an int32_t.
int32_t WrapInteger(int32_t value, int32_t half)
{
    if (value >= -half && value < half)
        return value;
    int64_t wrapped = (int64_t{value} + half) % (2 * int64_t{half});
    if (wrapped < 0)
        wrapped += 2 * int64_t{half};
    return static_cast<int32_t>(wrapped - half);
}

// The shorter way round, for two longitudes within half a turn of zero: 17900000 and -17900000 are
// 35800000 apart directly, so the result is 200000.
int32_t LongitudeDistance(int32_t a, int32_t b)
{
    const int32_t distance = std::abs(a - b);
    return distance > kHalfTurn ? 2 * kHalfTurn - distance : distance;
}
}  // namespace

void C3DMapView::ComputeMaxVisibleArea()
{
    // Reset first, because the flat computation returns early without storing anything; the area
    // then stays Invalid.
    m_MaxVisibleArea = Library::LONGRECT::Invalid;
    if (m_nLod == 0)
        ComputeFlatVisibleArea();
    else
        ComputeGlobeVisibleArea();
}

// Heights decide what the frustum covers, and the covered area decides which heights count, so the
// two are iterated. It starts from the single point the camera looks at and only ever grows, until
// a round sees nothing outside the known area. If the rounds run out, the area reached so far is
// stored.
void C3DMapView::ComputeFlatVisibleArea()
{
    const Library::LONGPOSITION target = m_ViewCamera.GetPosition().l();
    Library::LONGRECT known(target.lX, target.lY, target.lX, target.lY);
    for (int round = 0; round < kMaxFlatRounds; ++round)
    {
        float lowest = 0.0f;
        float highest = 0.0f;
        if (!m_Heightmap.GetMinMaxHeight(known, lowest, highest))
            return;
        Library::LONGRECT seen;
        m_FlatCamera.GetVisibleArea(seen, lowest, highest);
        if (seen.lRight <= seen.lLeft || seen.lTop <= seen.lBottom)
            return;
        if (known.IncludesAllOf(seen))
            break;
        known.Grow(seen);
    }
    m_MaxVisibleArea = known;
}

void C3DMapView::ComputeGlobeVisibleArea()
{
    const Renderer::CCamera& camera = GetCamera();
    const Library::Point3* corners = camera.m_FOV.m_arrPoints;
    const auto mid = [](const Library::Point3& a, const Library::Point3& b) { return (a + b) * 0.5f; };
    // The first four rays are the frustum's corner edges and later stand for the compass
    // directions. The last four run through the middles of its sides and only help to widen the
    // area.
    const std::array<Library::CLineTemplate<Library::Point3>, 8> rays = {{
        {corners[0], corners[4]},
        {corners[1], corners[5]},
        {corners[2], corners[6]},
        {corners[3], corners[7]},
        {mid(corners[0], corners[1]), mid(corners[4], corners[5])},
        {mid(corners[2], corners[3]), mid(corners[6], corners[7])},
        {mid(corners[0], corners[3]), mid(corners[4], corners[7])},
        {mid(corners[1], corners[2]), mid(corners[5], corners[6])},
    }};
    const Library::CBSphere globe(Library::Point3::Null, ms_fGlobeRadius);
    std::array<std::optional<Library::LONGPOSITION>, 8> hits;
    for (size_t k = 0; k < rays.size(); ++k)
    {
        // Both crossings are written, the nearer first.
        Library::Point3 crossings[2];
        if (globe.GetLineIntersection(crossings, rays[k], /*segmentOnly=*/false) == 0)
            continue;
        const Library::Point2 degrees = Library::CMath::P3dToGeo(crossings[0]);
        const Library::LONGPOSITION hit(WrapInteger(static_cast<int32_t>(degrees.x * 100000.0f), kHalfTurn),
                                        WrapInteger(static_cast<int32_t>(degrees.y * 100000.0f), kQuarterTurn));
        hits[k] = hit;
        m_MaxVisibleArea.Grow(hit.lX, hit.lY);
    }
    Library::LONGRECT& area = m_MaxVisibleArea;
    // World is chosen only when no ray met the globe. The emptiness of the area is not enough,
    // since a single hit also leaves a rectangle without extent.
    if (area.lRight <= area.lLeft && area.lTop <= area.lBottom && !hits[0] && !hits[1] && !hits[2] && !hits[3] &&
        !hits[4] && !hits[5] && !hits[6] && !hits[7])
    {
        area = Library::LONGRECT::World;
        return;
    }
    const float turn = m_FlatCamera.m_vRotation.y;
    // A turn outside all four ranges keeps quadrant 0. A turn of 0.5 gives quadrant 2, which makes
    // ray 2 north, 1 east, 0 south and 3 west.
    int quadrant = 0;
    if (turn > -kPi && turn <= -kHalfPi)
        quadrant = 0;
    else if (turn > -kHalfPi && turn <= 0.0f)
        quadrant = 1;
    else if (turn > 0.0f && turn <= kHalfPi)
        quadrant = 2;
    else if (turn > kHalfPi && turn <= kPi)
        quadrant = 3;
    const auto corner = [&](int offset) { return hits[static_cast<size_t>(kEdgeIndices[(quadrant + offset) % 4])]; };
    const std::optional<Library::LONGPOSITION> north = corner(0);
    const std::optional<Library::LONGPOSITION> south = corner(2);
    const std::optional<Library::LONGPOSITION> east = corner(1);
    const std::optional<Library::LONGPOSITION> west = corner(3);

    const float height = m_FlatCamera.m_vTranslation.y;
    // The angle at the globe's centre between the point below the camera and its horizon, in
    // position units. With radius 5000, a height of 5000000 scales to 5000, the ratio is 0.5, and
    // the angle is 60 degrees, about 6000000.
    const auto horizon = static_cast<int32_t>(std::acos(ms_fGlobeRadius / (height / 1000.0f + ms_fGlobeRadius)) *
                                              180.0f / kPi * 100000.0f);
    const Library::Point3& position = m_FlatCamera.m_vTranslation;
    const Library::Point3& offset = m_FlatCamera.m_vWorldOffset;
    // The point below the camera, found by undoing the flat scene's world offset, longitude
    // correction and negated latitude.
    const Library::LONGPOSITION ground(static_cast<int32_t>(position.x / m_FlatCamera.m_fCorrectionX + offset.x),
                                       static_cast<int32_t>(-(position.z + offset.z)));
    // A hit more than a quarter turn away in longitude lies across a pole, so it says nothing
    // about how far the view reaches on this side and counts as a miss.
    const auto beyondHorizon = [&ground](const std::optional<Library::LONGPOSITION>& hit)
    { return !hit || LongitudeDistance(ground.lX, hit->lX) >= kQuarterTurn + 1; };

    if (beyondHorizon(north))
    {
        area.lTop = ground.lY + horizon;
        // The horizon passes the pole, where all meridians meet, so every longitude is in view.
        // Ground latitude 5000000 plus horizon 6000000 gives 11000000, which becomes a top of
        // 9000000 and a full turn of width.
        if (area.lTop >= kQuarterTurn + 1)
        {
            area.lLeft = -kHalfTurn;
            area.lTop = kQuarterTurn;
            area.lRight = kHalfTurn;
        }
    }
    if (beyondHorizon(south))
    {
        area.lBottom = ground.lY - horizon;
        if (area.lBottom <= -kQuarterTurn - 1)
        {
            area.lLeft = -kHalfTurn;
            area.lRight = kHalfTurn;
            area.lBottom = -kQuarterTurn;
            return;
        }
    }
    if (area.lLeft == -kHalfTurn || area.lRight == kHalfTurn || (east && west))
        return;
    const auto spread = static_cast<int32_t>(static_cast<float>(horizon) / Renderer::CCamera::GetCorrectionX(ground));
    area.lLeft = WrapInteger(ground.lX - spread, kHalfTurn);
    // The right edge is left unwrapped so that it stays above the left one across the date line:
    // centre 17000000 with spread 2000000 gives 15000000 to 19000000.
    area.lRight = area.lLeft + 2 * spread;
}
