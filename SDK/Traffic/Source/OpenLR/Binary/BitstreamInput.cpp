/*
 * Cuts bit fields out of a byte array with mask tables for widths 0 to 32; both reads go through
 * Peek and advance one shared position, so fields must be read in stored order.
 */
#include "Traffic/Source/OpenLR/Binary/BitstreamInput.h"

#include <cstddef>

namespace OpenLR
{
namespace
{
template <class Entry> constexpr std::array<uint32_t, 33> MaskTable(Entry entry)
{
    std::array<uint32_t, 33> table{};
    for (size_t n = 0; n < table.size(); ++n)
        table[n] = entry(n);
    return table;
}

constexpr uint32_t LowBits(size_t n)
{
    // Shifting a 32-bit value by 32 is undefined, so full width has its own case.
    return n >= 32 ? 0xFFFFFFFFu : (uint32_t{1} << n) - 1;
}
}  // namespace

const std::array<uint32_t, 33> BITSTREAM_BITMASK = MaskTable(LowBits);
const std::array<uint32_t, 33> BITSTREAM_SIGNED_MASK =
    MaskTable([](size_t n) { return n == 0 ? 0u : uint32_t{1} << (n - 1); });
const std::array<uint32_t, 33> BITSTREAM_COMPLEMENT_MASK = MaskTable([](size_t n) { return ~LowBits(n); });

uint32_t CByteArrayBitstreamInput::Peek(int count) const
{
    // The 64-bit sum keeps a position near the int limit from overflowing past the check.
    if (count < 1 || count > 32 || int64_t{m_nPosition} + count > int64_t{m_nLength} * 8)
        return 0;
    uint64_t value = 0;
    int taken = 0;
    for (int32_t bit = m_nPosition; taken < count;)
    {
        const int inByte = 8 - bit % 8;
        // Takes the rest of this byte or of the field, whichever is less: 5 bits from bit 6 come
        // as 2, then 3.
        const int take = inByte < count - taken ? inByte : count - taken;
        const uint32_t byte = m_pData[bit / 8];
        value = (value << take) | ((byte >> (inByte - take)) & BITSTREAM_BITMASK[static_cast<size_t>(take)]);
        taken += take;
        bit += take;
    }
    return static_cast<uint32_t>(value);
}

uint32_t CByteArrayBitstreamInput::GetBits(int count)
{
    const uint32_t value = Peek(count);
    m_nPosition += count;
    return value;
}

int32_t CByteArrayBitstreamInput::GetSignedBits(int count)
{
    uint32_t value = GetBits(count);
    // The 24-bit value 0xFFFFFE has bit 23 set, so 0xFF000000 is merged in and the result is -2.
    if (count >= 2 && count <= 32 && (value & BITSTREAM_SIGNED_MASK[static_cast<size_t>(count)]) != 0)
        value |= BITSTREAM_COMPLEMENT_MASK[static_cast<size_t>(count)];
    return static_cast<int32_t>(value);
}
}  // namespace OpenLR
