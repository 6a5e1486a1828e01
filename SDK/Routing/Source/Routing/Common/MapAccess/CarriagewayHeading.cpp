/*
 * Tells whether the route reverses its direction between two roads that need not touch. The last
 * piece of the road left and the first piece of the road entered are joined at one point, and the
 * angle there is measured. A missing shape point gives false.
 */
#include "Routing/Source/Routing/Common/MapAccess/CarriagewayHeading.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"

#include "MapReader/Source/MapReader/Graph/TurnAngle.h"

#include <optional>

namespace RouteCompute
{
bool HeadsBackAlongTheOtherCarriageway(MapReaderServiceProvider& provider, const CGraphElement& left,
                                       const Library::LONGPOSITION& leftEnd, const CGraphElement& entered,
                                       const Library::LONGPOSITION& enteredStart)
{
    const std::optional<Library::LONGPOSITION> before = provider.ShapePointNextTo(left, true);
    const std::optional<Library::LONGPOSITION> after = provider.ShapePointNextTo(entered, false);
    if (!before || !after)
        return false;
    const float cosLatitude = GraphGeometry::EastWestScale(before->lY);
    // Subtracting before the conversion keeps the numbers small enough for a float.
    const auto fromBefore = [&](const Library::LONGPOSITION& point) -> Library::CPoint
    { return {static_cast<int32_t>(static_cast<float>(point.lX - before->lX) * cosLatitude), point.lY - before->lY}; };
    // The road entered moved to begin where the other ends, in whole map units before the plane rounds them.
    const Library::LONGPOSITION moved(leftEnd.lX + (after->lX - enteredStart.lX),
                                      leftEnd.lY + (after->lY - enteredStart.lY));
    const Library::CPoint junction = fromBefore(leftEnd);
    const Library::CPoint next = fromBefore(moved);
    // A piece without length has no direction.
    if (junction == Library::CPoint{0, 0} || next == junction)
        return false;
    const Library::AngleDegrees angle = GraphGeometry::ComputeAngle({0, 0}, junction, next);
    // Straight back is 0, which wraps round: 3 and 357 are equally close to it.
    return angle.IsValid() && (angle.Get() < kCarriagewayBackDegrees || angle.Get() > 360.0f - kCarriagewayBackDegrees);
}
}  // namespace RouteCompute
