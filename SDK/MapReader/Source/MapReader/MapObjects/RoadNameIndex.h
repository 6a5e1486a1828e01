#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace MapReader
{
// The distinct name offsets of a list of roads, ascending, and for every road, in the order added, the position of
// its offset among them. Each name is then read once, in file order.
//
//   CRoadNameIndex index;
//   index.Add(30); index.Add(10); index.Add(30);   // offsets 10, 30; positions 1, 0, 1
class CRoadNameIndex
{
public:
    void Add(int32_t offset);

    const std::vector<int32_t>& GetOffsets() const { return m_offsets; }
    const std::vector<int32_t>& GetPositions() const { return m_positions; }
    // Drops -1 (roads without the name) from the offsets and gives its roads position 0, the others one more:
    // the caller puts the empty name first. True when there was one.
    bool TakeNoName();
    std::vector<int32_t> TakePositions() { return std::move(m_positions); }

private:
    std::vector<int32_t> m_offsets;
    std::vector<int32_t> m_positions;
};
}  // namespace MapReader
