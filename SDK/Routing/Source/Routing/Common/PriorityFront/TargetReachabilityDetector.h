#pragma once

#include "Library/Source/Geo/LongPosition.h"

#include <cfloat>
#include <cstdint>

namespace RouteCompute
{
// Watches the positions a search takes out of its front: whether it still approaches the target (stuck after
// 100,000 takes without getting closer) and whether it came close (within 10,000 position units). With an invalid
// target neither ever changes.
class TargetReachabilityDetector
{
public:
    static constexpr uint32_t kStuckTakes = 100000;
    static constexpr float kCloseDistance = 10000.0f;

    explicit TargetReachabilityDetector(const Library::LONGPOSITION& target) : m_target(target) {}

    void FeedData(const Library::LONGPOSITION& position);
    bool IsStuck() const { return m_bStuck; }
    bool IsClose() const { return m_fClosest < kCloseDistance; }

private:
    bool m_bStuck = false;
    uint32_t m_nTakesWithoutProgress = 0;
    float m_fClosest = FLT_MAX;  // position units
    Library::LONGPOSITION m_target;
};
}  // namespace RouteCompute
