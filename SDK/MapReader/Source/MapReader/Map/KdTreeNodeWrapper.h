#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"

#include <cstdint>
#include <memory>

namespace MapReader
{
// A view of one node of an implicit kd-tree: an array of little-endian u32 words in heap order (node i has its
// children at 2i + 1 and 2i + 2; node i is a leaf when i >= count / 2). Only the root's rectangle is stored; a
// child's rectangle is cut from its parent's at the parent's split. Words of an inner node:
//
//   bit 31     split axis: 0 longitude (x), 1 latitude (y)
//   bits 1-30  magnitude m
//   bit 0      plain tree: the split value is negative; area tree: the children overlap by one grid step
//
// A leaf's bits 0-30 are its payload. A well-formed array has an odd word count (2n - 1 words for n leaves);
// a child at or past the count is absent (GetLeft and GetRight give null). Views never own the array.
//
//   const auto root = std::make_shared<MapReader::CKdTreeNodeWrapper>(bounds, words.data(), words.data(),
//                                                                     static_cast<int32_t>(words.size()));
//   std::vector<MapReader::KdTree::Tile> tiles;
//   MapReader::KdTree::IntersectLeafs(iso, root, query, tiles);
class IKdTreeNodeWrapper
{
public:
    IKdTreeNodeWrapper(const Library::LONGRECT& rect, const uint32_t* treeBegin, const uint32_t* node, int32_t count)
        : m_rect(rect), m_pTreeBegin(treeBegin), m_pNode(node), m_iNodeCount(count)
    {
    }
    virtual ~IKdTreeNodeWrapper() = default;

    // Null when the child lies at or past the word count.
    virtual std::shared_ptr<IKdTreeNodeWrapper> GetLeft() const = 0;
    virtual std::shared_ptr<IKdTreeNodeWrapper> GetRight() const = 0;
    // The rectangle of the left (or right) child of any inner node of this tree, cut from the node's rectangle at
    // the split of its word: a walk by index needs no node object per child.
    virtual Library::LONGRECT CutChildRect(const Library::LONGRECT& rect, uint32_t word, bool right) const = 0;

    bool IsLeaf() const { return IsLeafIndex(GetIndex()); }
    uint32_t GetData() const { return PayloadOf(*m_pNode); }
    const Library::LONGRECT& GetRect() const { return m_rect; }
    // The left child's index; the right child's is one more.
    int64_t GetNextIndex() const { return 2 * GetIndex() + 1; }
    // A positive, odd word count: every inner node has both children inside the array.
    bool IsWellFormed() const { return m_iNodeCount > 0 && m_iNodeCount % 2 == 1; }

    // The tree by index, for a walk: this node's index, the word at an index below the count, the leaves'.
    int64_t GetIndex() const { return m_pNode - m_pTreeBegin; }
    uint32_t WordAt(int64_t index) const { return m_pTreeBegin[index]; }
    bool IsLeafIndex(int64_t index) const { return index >= m_iNodeCount / 2; }
    static uint32_t PayloadOf(uint32_t word) { return word & 0x7FFFFFFFu; }

protected:
    uint32_t GetWord() const { return *m_pNode; }
    // A child's rectangle; a leaf gives its own.
    Library::LONGRECT ChildRect(bool right) const { return IsLeaf() ? m_rect : CutChildRect(m_rect, GetWord(), right); }
    // The word of the child at index, or null when index lies at or past the count.
    const uint32_t* GetChildWord(int64_t index) const { return index < m_iNodeCount ? m_pTreeBegin + index : nullptr; }
    static bool IsLatitudeSplit(uint32_t word) { return (word >> 31) != 0; }
    static uint32_t GetMagnitude(uint32_t word) { return (word >> 1) & 0x3FFFFFFFu; }

    Library::LONGRECT m_rect;
    const uint32_t* m_pTreeBegin;
    const uint32_t* m_pNode;
    int32_t m_iNodeCount;
};

// The plain tree: the split value is an absolute coordinate, m negated when bit 0 is set. The left child is the
// western (or southern) part, the right child the eastern (or northern) one; both share the split line.
class CKdTreeNodeWrapper : public IKdTreeNodeWrapper
{
public:
    using IKdTreeNodeWrapper::IKdTreeNodeWrapper;

    std::shared_ptr<IKdTreeNodeWrapper> GetLeft() const override;
    std::shared_ptr<IKdTreeNodeWrapper> GetRight() const override;
    Library::LONGRECT CutChildRect(const Library::LONGRECT& rect, uint32_t word, bool right) const override;
};

// The area tree: the split is m grid steps from an origin (the longitude or latitude of origin, by axis), in
// wrapping 32-bit arithmetic: the left child ends at a = m × step + o, the right child begins at
// b = (m - bit 0) × step + o, one step before a when bit 0 is set.
class CAreaKdTreeNodeWrapper : public IKdTreeNodeWrapper
{
public:
    CAreaKdTreeNodeWrapper(const Library::LONGPOSITION& origin, uint32_t step, const Library::LONGRECT& rect,
                           const uint32_t* treeBegin, const uint32_t* node, int32_t count)
        : IKdTreeNodeWrapper(rect, treeBegin, node, count), m_dwStep(step), m_origin(origin)
    {
    }

    std::shared_ptr<IKdTreeNodeWrapper> GetLeft() const override;
    std::shared_ptr<IKdTreeNodeWrapper> GetRight() const override;
    Library::LONGRECT CutChildRect(const Library::LONGRECT& rect, uint32_t word, bool right) const override;

private:
    uint32_t m_dwStep;
    Library::LONGPOSITION m_origin;
};
}  // namespace MapReader
