#include "Library/Source/Screen/CScaledSize.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include "PAL/Device/CLowDevice.h"

#include <cmath>
#include <cstdint>

namespace Library
{
namespace
{
// The factor times the points, truncated toward zero; sizes from a file beyond the int32 range are clamped
// rather than converted out of range.
int32_t ScaledPixels(int32_t points)
{
    const float pixels = CLowDevice::DeviceGetScaleFactor() * static_cast<float>(points);
    if (std::isnan(pixels))
        return 0;
    if (pixels >= 2147483648.0f)
        return INT32_MAX;
    if (pixels <= -2147483648.0f)
        return INT32_MIN;
    return static_cast<int32_t>(pixels);
}
}  // namespace

CScaledSize::CScaledSize(const CSize& points) : CSize(points)
{
    ScaleToPixels();
}

bool CScaledSize::PostDeserialize()
{
    ScaleToPixels();
    return true;
}

void CScaledSize::ScaleToPixels()
{
    cx = ScaledPixels(cx);
    cy = ScaledPixels(cy);
}
}  // namespace Library

BEGIN_REGISTER_CLASS(Library::CScaledSize, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(cx, "x", Root::MfSer)
REGISTER_MEMBER_ALIAS(cy, "y", Root::MfSer)
END_REGISTER_CLASS()
