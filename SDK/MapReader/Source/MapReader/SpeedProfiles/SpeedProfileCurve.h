#pragma once

#include <array>
#include <cstdint>

namespace Root
{
class CString;
}  // namespace Root

namespace MapReader
{
// One daily curve of a speed-profile file, as the file stores it (100 bytes, little-endian):
//
//   0  u32       key, also the curve's hash
//   4  96 × u8   share of the free-flow speed in percent per quarter of an hour, 00:00-00:15 first
#pragma pack(push, 1)
struct SpeedProfileCurve
{
    static constexpr int kSlots = 96;

    SpeedProfileCurve() = default;
    // Key 0, every slot value.
    explicit SpeedProfileCurve(uint8_t value);

    // The 96 values, each followed by " ", then "\r\n".
    void PrintTo(Root::CString& text) const;
    // The same with value × speed / 100 (integer arithmetic) per slot.
    void PrintSpeedTo(Root::CString& text, uint16_t speed) const;

    // Whole records: key and values.
    bool operator==(const SpeedProfileCurve& other) const = default;

    uint32_t m_dwKey = 0;
    std::array<uint8_t, kSlots> m_values{};
};
#pragma pack(pop)
static_assert(sizeof(SpeedProfileCurve) == 100);
}  // namespace MapReader
