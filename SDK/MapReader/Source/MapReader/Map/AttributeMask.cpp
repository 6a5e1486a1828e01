#include "MapReader/Source/MapReader/Map/AttributeMask.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <mutex>
#include <vector>

namespace MapReader
{
namespace
{
// Field widths in bits of the built-in layouts; every attribute not listed is one bit wide.
struct SWidth
{
    int m_nAttribute;
    uint8_t m_nBits;
};
constexpr SWidth kWideFields[] = {{0, 3}, {1, 3}, {2, 2}, {3, 2}, {17, 5}, {33, 4}};

constexpr uint8_t WidthOf(int attribute)
{
    for (const SWidth& field : kWideFields)
    {
        if (field.m_nAttribute == attribute)
        {
            return field.m_nBits;
        }
    }
    return 1;
}

// The older default: these attributes, one field after another from bit 0 of word 0.
constexpr int kOldOrder[] = {0, 1, 4, 5, 6, 7, 8, 22, 23, 9, 32, 18, 10, 19, 21, 17, 11, 20, 12, 13, 31, 16, 2};
// The newer default, word 0: 0 to 16 one after another, then 34.
constexpr int kNewWord0Order[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 34};
// The newer default, word 1: 17 to 33 one after another.
constexpr int kNewWord1Order[] = {17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33};

// For each attribute of the newer numbering, the older header index it comes from (-1: none).
constexpr int kNewFromOld[] = {0,  1,  22, -1, 2,  3,  4,  5,  6,  9,  12, 16, 18, 19, 23, -1, 21,
                               15, 11, 13, 17, 14, 7,  8,  24, 25, 26, 27, 28, 29, -1, 20, 10};
}  // namespace

constexpr CAttributeMask CAttributeMask::Build(int layout)
{
    CAttributeMask mask;
    for (int attribute = 0; attribute < kAttributeCount; ++attribute)
    {
        mask.m_arrPositions[attribute] = kAbsent;
        mask.m_arrValueMasks[attribute] = static_cast<uint8_t>((1u << WidthOf(attribute)) - 1);
    }
    const auto place = [&mask](const auto& order, int firstBit)
    {
        int bit = firstBit;
        for (const int attribute : order)
        {
            mask.m_arrPositions[attribute] = static_cast<uint8_t>(bit);
            bit += WidthOf(attribute);
        }
    };
    if (layout == 0)
    {
        place(kOldOrder, 0);
    }
    else if (layout == 1)
    {
        place(kNewWord0Order, 0);
        place(kNewWord1Order, 32);
    }
    return mask;
}

constinit const CAttributeMask CAttributeMask::defNewRoadAttributeMask = Build(1);
constinit const CAttributeMask CAttributeMask::defOldRoadAttributeMask = Build(0);

CAttributeMask::CAttributeMask(int layout) : CAttributeMask(Build(layout))
{
}

void CAttributeMask::ConvertToNew(const CAttributeMask& old, CAttributeMask& out)
{
    out = defNewRoadAttributeMask;
    std::fill(std::begin(out.m_arrPositions), std::end(out.m_arrPositions), kAbsent);
    for (int attribute = 0; attribute < static_cast<int>(std::size(kNewFromOld)); ++attribute)
    {
        if (kNewFromOld[attribute] >= 0)
        {
            out.m_arrPositions[attribute] = old.m_arrPositions[kNewFromOld[attribute]];
        }
    }
}

void CAttributeMask::SetPositions(const uint8_t* positions, size_t count)
{
    std::copy_n(positions, std::min<size_t>(count, kAttributeCount), m_arrPositions);
}
const CAttributeMask* CAttributeMask::Shared(const CAttributeMask& mask)
{
    // The last two a thread asked for (a road's layout and its map's default, which coarse graph elements take).
    // The shared copies never change: one handed in again is its own answer.
    thread_local std::array<const CAttributeMask*, 2> recent{};
    for (const CAttributeMask* layout : recent)
    {
        if (layout == &mask)
            return layout;
    }
    for (const CAttributeMask* layout : recent)
    {
        if (layout != nullptr && *layout == mask)
            return layout;
    }
    // Never destroyed: elements in objects that outlive this function's statics still point into it.
    static std::mutex& mutex = *new std::mutex;
    static std::vector<std::unique_ptr<const CAttributeMask>>& layouts =
        *new std::vector<std::unique_ptr<const CAttributeMask>>;
    const std::lock_guard lock(mutex);
    const auto found = std::find_if(layouts.begin(), layouts.end(),
                                    [&mask](const std::unique_ptr<const CAttributeMask>& layout)
                                    { return *layout == mask; });
    recent[1] = recent[0];
    recent[0] = found != layouts.end() ? found->get()
                                       : layouts.emplace_back(std::make_unique<const CAttributeMask>(mask)).get();
    return recent[0];
}

const CAttributeMask* CAttributeMask::Empty()
{
    static const CAttributeMask* const empty = Shared(CAttributeMask());
    return empty;
}
}  // namespace MapReader
