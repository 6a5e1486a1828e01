#pragma once

#include <array>
#include <cstdint>

namespace OpenLR
{
// Entry n: 2^n - 1.
extern const std::array<uint32_t, 33> BITSTREAM_BITMASK;
// Entry n: 2^(n-1), the sign bit of an n-bit value; entry 0 is 0.
extern const std::array<uint32_t, 33> BITSTREAM_SIGNED_MASK;
// Entry n: the complement of 2^n - 1, the bits above an n-bit value.
extern const std::array<uint32_t, 33> BITSTREAM_COMPLEMENT_MASK;

// Reads fields of 1 to 32 bits, most significant bit first.
class CBitstreamInput
{
public:
    virtual ~CBitstreamInput() = default;
    virtual uint32_t GetBits(int count) = 0;
    // The same, sign-extended from bit count - 1.
    virtual int32_t GetSignedBits(int count) = 0;
};

// A bit reader over a byte array. A read of fewer than 1 or more than 32 bits, or one past the end, gives 0 and
// still moves the position on: nothing is ever read beyond length.
//
//   CByteArrayBitstreamInput input(data, length);
//   const uint32_t version = (input.GetBits(8) & 0x07);
class CByteArrayBitstreamInput final : public CBitstreamInput
{
public:
    CByteArrayBitstreamInput(const uint8_t* data, int length) : m_pData(data), m_nLength(length) {}

    uint32_t GetBits(int count) override;
    int32_t GetSignedBits(int count) override;

private:
    uint32_t Peek(int count) const;

    const uint8_t* m_pData;
    int32_t m_nLength;
    int32_t m_nPosition = 0;  // in bits
};
}  // namespace OpenLR
