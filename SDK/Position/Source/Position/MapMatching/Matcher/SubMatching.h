#pragma once

#include <cstdint>
#include <vector>

namespace Position::MapMatching
{
// One run of consecutive matched observations: the chosen candidate of each, its observation index (strictly
// increasing), how many of its other candidates still lie on a surviving path, and how much the matched path is to
// be trusted (0 to 1). The three lists are of one length, at least 2.
template <class PhantomNode> struct SubMatching
{
    std::vector<PhantomNode> nodes;
    std::vector<uint32_t> indices;
    std::vector<uint32_t> alternatives;
    double confidence = 0.0;
};

// In increasing observation order.
template <class PhantomNode> using SubMatchingList = std::vector<SubMatching<PhantomNode>>;
}  // namespace Position::MapMatching
