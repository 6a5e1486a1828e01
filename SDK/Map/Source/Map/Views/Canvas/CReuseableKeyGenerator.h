#pragma once

#include <cstdint>
#include <deque>

namespace Map
{
// A key handed out for a region: its low 16 bits are an index, its high 16 bits count how often that index was
// given back and handed out again, so that a released key differs from the key of the index's next owner.
using CReusableKey = uint32_t;
// The key of a label region; its index is the region's index in the canvas view.
using CRegionKey = CReusableKey;

// Hands out keys: released keys first, oldest first (each already of its next generation), else a fresh index of
// generation 0. After 65536 fresh keys the index wraps to 0.
//
//   Map::CReuseableKeyGenerator keys;
//   const Map::CReusableKey key = keys.GenerateKey();   // index 0, generation 0
//   keys.ReleaseKey(key);                                 // 0x10000 comes next
class CReuseableKeyGenerator
{
public:
    static constexpr uint32_t IndexOf(CReusableKey key) { return key & 0xFFFFu; }

    CReusableKey GenerateKey();
    void ReleaseKey(CReusableKey key);

private:
    std::deque<CReusableKey> m_FreeKeys;
    uint32_t m_nNextIndex = 0;
};
}  // namespace Map
