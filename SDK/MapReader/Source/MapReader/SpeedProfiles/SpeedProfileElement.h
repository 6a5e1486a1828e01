#pragma once

#include <array>
#include <cstdint>

namespace MapReader
{
enum class SpeedProfileWeekDay : uint8_t
{
    Sunday = 0,
    Monday,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday,
};

// The speed profile of one road, as the speed-profile file stores it at the road's reference (16 bytes,
// little-endian):
//
//   0  u16       bits 0-14 free-flow speed; bit 15 not used
//   2  7 × u16   curve index (profile type) per weekday, Sunday first
#pragma pack(push, 1)
struct SpeedProfileElement
{
    uint16_t GetFreeFlow() const { return m_words[0] & 0x7FFF; }
    uint16_t GetProfileType(SpeedProfileWeekDay day) const { return m_words[1 + static_cast<int>(day)]; }

    std::array<uint16_t, 8> m_words{};
};
#pragma pack(pop)
static_assert(sizeof(SpeedProfileElement) == 16);
}  // namespace MapReader
