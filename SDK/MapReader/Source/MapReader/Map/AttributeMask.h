#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace MapReader
{
// Where each road attribute sits in the two 32-bit attribute words of a map's road elements. Each map declares
// its own layout in its header; two built-in layouts describe the older and the newer default.
//
// Positions 0..31 are the lowest bit of a field in word 0, 32..63 that of a field in word 1 (bit position - 32);
// kAbsent marks an attribute the map does not store. A field's value mask is 2^width - 1.
//
//   MapReader::CAttributeMask mask = MapReader::CAttributeMask::defNewRoadAttributeMask;
//   mask.SetPositions(headerMask, 64);   // a newer header's 64 positions
class CAttributeMask
{
public:
    static constexpr int kAttributeCount = 64;
    static constexpr uint8_t kAbsent = 255;
    // An older map header holds this many positions, in an order of its own.
    static constexpr int kOldAttributeCount = 32;

    // Every position and value mask 0.
    CAttributeMask() = default;
    // 0: the older default layout, 1: the newer default layout, any other value: every attribute absent. The
    // value masks are the same in all three.
    explicit CAttributeMask(int layout);

    // A mask in the older numbering (as an older header gives it) in the newer numbering, with the newer value
    // masks.
    static void ConvertToNew(const CAttributeMask& old, CAttributeMask& out);

    // Replaces the first count positions (at most kAttributeCount); the value masks stay.
    void SetPositions(const uint8_t* positions, size_t count);
    uint8_t GetPosition(int attribute) const { return m_arrPositions[attribute]; }
    uint8_t GetValueMask(int attribute) const { return m_arrValueMasks[attribute]; }

    // Bytes at once: every road read compares its map's layout with the shared one.
    bool operator==(const CAttributeMask& other) const
    {
        return std::memcmp(m_arrPositions, other.m_arrPositions, sizeof(m_arrPositions)) == 0 &&
               std::memcmp(m_arrValueMasks, other.m_arrValueMasks, sizeof(m_arrValueMasks)) == 0;
    }

    // The process's one copy of a layout equal to mask, kept to the end of the process: an element points to it
    // instead of carrying 128 bytes of its own. Maps declare few layouts; a thread asks again for the two it
    // asked last, which it finds without a lock, and a shared copy handed in without a compare.
    static const CAttributeMask* Shared(const CAttributeMask& mask);
    // The layout of a mask made with the default constructor.
    static const CAttributeMask* Empty();

    static const CAttributeMask defNewRoadAttributeMask;
    // The older default layout in the newer numbering.
    static const CAttributeMask defOldRoadAttributeMask;

private:
    static constexpr CAttributeMask Build(int layout);

    uint8_t m_arrPositions[kAttributeCount] = {};
    uint8_t m_arrValueMasks[kAttributeCount] = {};
};
}  // namespace MapReader
