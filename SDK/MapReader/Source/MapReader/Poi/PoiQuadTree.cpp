/*
 * Walks one quad tree of the older POI file from its root word down and turns its leaves into
 * tiles. ReadQuadTreeLeaves builds a short-lived reader, whose Visit starts with the root cell's
 * whole area, decodes a node word, reads the record it points to and either adds a leaf or
 * descends into four quadrants. The walk is synchronous, and each node inside the root cell draws
 * on a budget that several trees can share, so links that loop end in read_error rather than
 * endless recursion.
 */
#include "MapReader/Source/MapReader/Poi/PoiQuadTree.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Poi/PoiRectangle.h"

#include <array>

namespace MapReader::PoiReader::Deprecated::Detail
{
namespace
{
using MapReader::Deprecated::CPoiRectangle;

constexpr uint32_t kNoNode = 0xFFFFFFFF;
constexpr uint32_t kPositionMask = 0x1FFFFFFF;
constexpr uint32_t kHasRecord = 0x20000000;
constexpr uint32_t kLeafRecord = 0x40000000;
constexpr uint32_t kPrefixed = 0x80000000;
constexpr int64_t kHalfTurn = 18000000;

// NW, NE, SW, SE; across the 180-degree meridian (left > right) the centre lies half a turn east.
std::array<Library::LONGRECT, 4> Quadrants(const Library::LONGRECT& rect)
{
    // Summed in 64 bits, as two 32-bit longitudes could overflow. With left 17000000 and right
    // -17000000 the mean is 0, on the far side of the globe; the half turn moves it to 18000000,
    // the meridian itself.
    int64_t cx = (int64_t{rect.lLeft} + rect.lRight) / 2;
    if (rect.lLeft > rect.lRight)
        cx += kHalfTurn;
    const auto x = static_cast<int32_t>(cx);
    const auto y = static_cast<int32_t>((int64_t{rect.lTop} + rect.lBottom) / 2);
    return {Library::LONGRECT(rect.lLeft, rect.lTop, x, y), Library::LONGRECT(x, rect.lTop, rect.lRight, y),
            Library::LONGRECT(rect.lLeft, y, x, rect.lBottom), Library::LONGRECT(x, y, rect.lRight, rect.lBottom)};
}

class CQuadTreeReader
{
public:
    CQuadTreeReader(MapServicesPtr services, short providerId, const MapReader::Deprecated::CPoiRootRectangle& root,
                    Library::CFile& file, CQuadTreeBudget& budget)
        : m_pServices(std::move(services)), m_root(root), m_file(file), m_budget(budget), m_nLength(file.GetLength()),
          m_nProviderId(providerId)
    {
    }

    std::vector<IPoiTile::Ptr> Read(uint32_t rootWord)
    {
        Visit(rootWord, m_root.GetArea(), 0);
        return std::move(m_leaves);
    }

private:
    void Visit(uint32_t word, const Library::LONGRECT& rect, int depth)
    {
        // Tested before the budget, so quadrants outside the root cell cost nothing.
        if (!rect.Intersects(m_root.GetArea()))
            return;
        if (depth > kMaxQuadTreeDepth || !m_budget.Take())
            throw Library::CFile::read_error();
        // Must precede the flag tests: kNoNode has every flag set and would pass for a prefixed
        // leaf record.
        if (word == kNoNode)
            return AddLeaf(word, rect, {});
        // Word 0xA0000100 has kPrefixed and kHasRecord set: its record starts at 0x100 + 4 = 0x104
        // and, without kLeafRecord, holds four child words.
        const uint32_t at = word & kPositionMask;
        const uint32_t prefix = (word & kPrefixed) ? 4 : 0;
        if ((word & kHasRecord) == 0)
        {
            // The word is the node's one block reference; where it points must lie in the file all the same.
            ExpectInFile(at, prefix == 0 ? 1 : prefix);
            return AddLeaf(word, rect, {static_cast<int>(word)});
        }
        ExpectInFile(at, prefix);
        const uint32_t position = at + prefix;
        if (word & kLeafRecord)
            return AddLeaf(word, rect, ReadWords(position, static_cast<uint32_t>(m_root.GetLastLevelCardinality())));
        const std::vector<int> children = ReadWords(position, 4);
        const std::array<Library::LONGRECT, 4> quadrants = Quadrants(rect);
        for (size_t k = 0; k < 4; ++k)
            Visit(static_cast<uint32_t>(children[k]), quadrants[k], depth + 1);
    }

    void ExpectInFile(uint32_t position, uint64_t size) const
    {
        if (position + size > m_nLength)
            throw Library::CFile::read_error();
    }

    std::vector<int> ReadWords(uint32_t position, uint32_t count)
    {
        // A negative cardinality arrives as a count of at least 2^31, whose 64-bit size fails the
        // range check before anything is allocated.
        const uint64_t size = uint64_t{count} * 4;
        ExpectInFile(position, size);
        std::vector<int> words(count);
        if (count == 0)
            return words;
        std::vector<uint8_t> bytes(size);
        unsigned int read = 0;
        if (!m_file.Seek(static_cast<int>(position), Library::CFile::ESeekMode::Begin) ||
            !m_file.Read(bytes.data(), static_cast<unsigned int>(size), &read).IsSuccess() || read != size)
            throw Library::CFile::read_error();
        // Bytes are widened to unsigned first, since shifting a promoted int by 24 could reach the
        // sign bit.
        for (size_t k = 0; k < count; ++k)
            words[k] = static_cast<int>(uint32_t(bytes[4 * k]) | uint32_t(bytes[4 * k + 1]) << 8 |
                                        uint32_t(bytes[4 * k + 2]) << 16 | uint32_t(bytes[4 * k + 3]) << 24);
        return words;
    }

    void AddLeaf(uint32_t word, const Library::LONGRECT& rect, std::vector<int> references)
    {
        // The word goes in with its flags, and the tile builds its id from it.
        auto tile = std::make_shared<CPoiRectangle>(m_pServices, m_nProviderId, m_root.GetIso(), rect,
                                                    m_root.GetIndexX(), m_root.GetIndexY(), static_cast<int>(word));
        tile->SetOffsets(std::move(references));
        m_leaves.push_back(std::move(tile));
    }

    MapServicesPtr m_pServices;
    // Held by reference, like the file and the budget: all three must outlive the reader.
    const MapReader::Deprecated::CPoiRootRectangle& m_root;
    Library::CFile& m_file;
    CQuadTreeBudget& m_budget;
    const uint32_t m_nLength;
    short m_nProviderId;
    std::vector<IPoiTile::Ptr> m_leaves;
};
}  // namespace

bool CQuadTreeBudget::Take()
{
    uint32_t left = m_nNodesLeft.load();
    do
    {
        // A failed exchange reloads left, so the zero test sees the current count and concurrent
        // callers cannot push it below zero.
        if (left == 0)
            return false;
    } while (!m_nNodesLeft.compare_exchange_weak(left, left - 1));
    return true;
}

std::vector<IPoiTile::Ptr> ReadQuadTreeLeaves(const MapServicesPtr& services, short providerId,
                                              const MapReader::Deprecated::CPoiRootRectangle& root, uint32_t rootWord,
                                              Library::CFile& file, CQuadTreeBudget& budget)
{
    return CQuadTreeReader(services, providerId, root, file, budget).Read(rootWord);
}
}  // namespace MapReader::PoiReader::Deprecated::Detail
