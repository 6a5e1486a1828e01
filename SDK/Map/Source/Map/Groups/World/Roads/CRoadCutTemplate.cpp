/*
 * Splits a segment at the grid lines by working on the tail of the caller's vector. CutLine
 * collects the crossings of the three line families one family after another, so they arrive out
 * of order and partly repeated. It then sorts them along the longer axis and closes the gaps left
 * by near duplicates in place. Calls on consecutive segments with the same vector build one
 * continuous line.
 */
#include "Map/Source/Map/Groups/World/Roads/CRoadCutTemplate.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace Map
{
namespace
{
using Position = Library::LONGPOSITION;
constexpr int64_t kPitch = CRoadCutTemplate<Position>::kGridPitch;
// A point this close (Manhattan, 1e-5 degree) to the one before it adds nothing.
constexpr int64_t kNearDuplicate = 5;

// Integer division truncates toward zero, so a negative value off the grid needs one step more:
// -250 gives -480, while 250 gives 240.
int64_t FloorToGrid(int64_t u)
{
    const int64_t q = u / kPitch;
    return (u % kPitch != 0 && u < 0 ? q - 1 : q) * kPitch;
}

// The mirror case: 250 goes up to 480, while -250 truncates to -240, which is already the line
// above it.
int64_t CeilToGrid(int64_t u)
{
    const int64_t q = u / kPitch;
    return (u % kPitch != 0 && u > 0 ? q + 1 : q) * kPitch;
}

// The crossings of the segment with the grid lines of one family, coordinate u, from the start toward the end.
template <class Coordinate>
void AppendCrossings(const Position& from, const Position& to, Coordinate u, std::vector<Position>& out)
{
    const int64_t u0 = u(from);
    const int64_t du = u(to) - u0;
    if (du == 0)
        return;
    const int64_t dx = int64_t{to.lX} - from.lX;
    const int64_t dy = int64_t{to.lY} - from.lY;
    const auto crossing = [&](int64_t g)
    {
        // Coordinate differences can need more than 32 bits, so their product may not fit in 64.
        const __int128 t = g - u0;
        out.emplace_back(static_cast<int32_t>(from.lX + static_cast<int64_t>(dx * t / du)),
                         static_cast<int32_t>(from.lY + static_cast<int64_t>(dy * t / du)));
    };
    if (du > 0)
    {
        // Both ends are inclusive, so an end lying on a grid line yields a crossing equal to
        // itself, which the thinning in CutLine removes.
        for (int64_t g = CeilToGrid(u0); g <= u0 + du; g += kPitch)
            crossing(g);
    }
    else
    {
        for (int64_t g = FloorToGrid(u0); g >= u0 + du; g -= kPitch)
            crossing(g);
    }
}

int64_t Manhattan(const Position& a, const Position& b)
{
    return std::llabs(int64_t{a.lX} - b.lX) + std::llabs(int64_t{a.lY} - b.lY);
}
}  // namespace

void CRoadCutTemplate<Position>::CutLine(const Position& from, const Position& to, std::vector<Position>& out)
{
    if (out.empty() || out.back() != from)
        out.push_back(from);
    // An index, because the appends below may reallocate the vector. Points before it belong to
    // earlier segments and stay untouched.
    const size_t start = out.size() - 1;
    if (from == to)
        return;
    AppendCrossings(
        from, to, [](const Position& p) { return int64_t{p.lX}; }, out);
    AppendCrossings(
        from, to, [](const Position& p) { return int64_t{p.lY}; }, out);
    AppendCrossings(
        from, to, [](const Position& p) { return int64_t{p.lX} - p.lY; }, out);
    out.push_back(to);

    const int64_t dx = int64_t{to.lX} - from.lX;
    const int64_t dy = int64_t{to.lY} - from.lY;
    const bool alongX = std::llabs(dx) > std::llabs(dy);
    const int64_t sign = (alongX ? dx : dy) < 0 ? -1 : 1;
    const auto key = [&](const Position& p)
    { return sign * (alongX ? int64_t{p.lX} - from.lX : int64_t{p.lY} - from.lY); };
    // The exact end point is left out of the sort and so stays last. The start has key 0, the
    // least possible, and stability keeps it ahead of crossings that share that key.
    std::stable_sort(out.begin() + static_cast<std::ptrdiff_t>(start), out.end() - 1,
                     [&](const Position& a, const Position& b) { return key(a) < key(b); });

    // Near duplicates go; at the end point the point before it goes instead, unless that is the start.
    size_t kept = start + 1;
    const size_t end = out.size() - 1;
    for (size_t i = start + 1; i <= end; ++i)
    {
        // The comparison is with the last point kept, not the last one seen. From (0, 0) to (480,
        // 240) the seven crossings shrink to (240, 120) between the two ends.
        if (Manhattan(out[i], out[kept - 1]) > kNearDuplicate)
            out[kept++] = out[i];
        else if (i == end)
        {
            if (kept - 1 == start)
                out[kept++] = out[i];
            else
                out[kept - 1] = out[i];
        }
    }
    out.resize(kept);
}
}  // namespace Map
