#pragma once

#include <vector>

namespace Library
{
// Integers as LEB128 byte sequences: seven bits a byte, least significant group first, bit 7 set on every
// byte but the last; the signed form carries the sign in bit 6 of the last byte.
//
//   std::vector<unsigned char> frame;
//   Library::VlqCodec::WriteValue(frame, -65);  // BF 7F
//   auto position = frame.cbegin();
//   int value = 0;
//   Library::VlqCodec::ReadValue(position, frame.cend(), value);
class VlqCodec
{
public:
    using iterator = std::vector<unsigned char>::const_iterator;

    VlqCodec() = delete;

    static void WriteValue(std::vector<unsigned char>& out, int value);
    static void WriteValue(std::vector<unsigned char>& out, unsigned int value);

    // Reads one value and moves position past it. False when the range ends before a byte with bit 7 clear:
    // position is then at the end and value holds the bits read. Bits beyond the 32nd are dropped.
    static bool ReadValue(iterator& position, const iterator& end, int& value);
    static bool ReadValue(iterator& position, const iterator& end, unsigned int& value);
};
}  // namespace Library
