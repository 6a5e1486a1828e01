/*
 * Rebuilds the text of a packed code, writing subdivision 5 as "05", and leaves validation to the
 * CIso constructor, which rejects 0.
 */
#include "Library/Source/Codes/PackedIso.h"

namespace Library
{
CIso IsoFromPacked(uint32_t packed)
{
    char text[6] = {char(packed & 0xFF), char((packed >> 8) & 0xFF), char((packed >> 16) & 0xFF), 0, 0, 0};
    const uint32_t subdivision = packed >> 24;
    if (subdivision > 0 && subdivision <= 99)
    {
        text[3] = char('0' + subdivision / 10);
        text[4] = char('0' + subdivision % 10);
    }
    return CIso(text);
}
}  // namespace Library
