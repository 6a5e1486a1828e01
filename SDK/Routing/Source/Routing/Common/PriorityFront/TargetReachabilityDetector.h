#pragma once

#include "Library/Source/Geo/LongPosition.h"

#include <cfloat>
#include <cstdint>

namespace RouteCompute
{
// Watches the positions a search takes out of its front: whether it still approaches the target (stuck after
// 100,000 takes without getting closer). With an invalid target it never changes.
class TargetReachabilityDetector
{
public:
    static constexpr uint32_t kStuckTakes = 100000;

    explicit TargetReachabilityDetector(const Library::LONGPOSITION& target) : m_target(target) {}

    void FeedData(const Library::LONGPOSITION& position);
    bool IsStuck() const { return m_bStuck; }

private:
    bool m_bStuck = false;
    uint32_t m_nTakesWithoutProgress = 0;
    float m_fClosest = FLT_MAX;  // position units
    Library::LONGPOSITION m_target;
};
}  // namespace RouteCompute
