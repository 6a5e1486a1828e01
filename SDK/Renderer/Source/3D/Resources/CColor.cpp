/*
 * Packs four float channels into the 32-bit colour, unpacks them for effects, and registers the
 * packed value under the name "color".
 */
#include "Renderer/Source/3D/Resources/CColor.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include <cmath>
#include <limits>

namespace Library
{
namespace
{
// Truncated toward zero, wrapped to its low byte; a product that a 32-bit integer cannot hold gives 0.
uint32_t ChannelByte(float channel)
{
    // 0.5 gives 127.5 and is stored as 127; 1.5 gives 382.5, cut to 382, and wraps to 126.
    const float scaled = channel * 255.0f;
    // The negated comparison also catches NaN, for which a plain >= test would be false;
    // converting such a value to an integer is undefined.
    if (!(std::fabs(scaled) < 2147483648.0f))
    {
        return 0;
    }
    // The signed step gives negative channels a defined wrap: -1.0 becomes -255, whose low byte is
    // 1.
    return static_cast<uint32_t>(static_cast<int32_t>(scaled)) & 0xFFu;
}
}  // namespace

CColor::CColor(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
    : m_color(uint32_t{red} | uint32_t{green} << 8 | uint32_t{blue} << 16 | uint32_t{alpha} << 24)
{
}

void CColor::SetColor(const Point4& rgba)
{
    m_color = ChannelByte(rgba.x) | ChannelByte(rgba.y) << 8 | ChannelByte(rgba.z) << 16 | ChannelByte(rgba.w) << 24;
}

Point4 CColor::GetFloatVec4(const Root::CString& /*key*/) const
{
    return Point4(m_color);
}

std::vector<Root::CString> CColor::EnumerateFloatVec4InterfacesKeys() const
{
    return {Root::CString("color")};
}
}  // namespace Library

BEGIN_REGISTER_CLASS(Library::CColor, Library::CResource)
REGISTER_INTERFACES(Library::IResourceFloatVec4)
REGISTER_MEMBER_ALIAS(m_color, "color", Root::MfSer | Root::MfHex | Root::MfColor)
END_REGISTER_CLASS()
