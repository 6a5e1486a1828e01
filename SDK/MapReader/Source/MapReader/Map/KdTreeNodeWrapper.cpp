/*
 * Cuts child rectangles and builds child views for the two kinds of kd-tree. CutChildRect turns a
 * split word into one coordinate, absolute in the plain tree and grid-based in the area tree, and
 * the shared Cut moves a single edge to it. GetLeft and GetRight look up the child's word first,
 * then hand the same array and count on to the new view, so the words must outlive every view.
 */
#include "MapReader/Source/MapReader/Map/KdTreeNodeWrapper.h"

namespace MapReader
{
namespace
{
// The parent's rectangle with the edge that the split moves: the left child's east (or north) edge, the right
// child's west (or south) edge.
Library::LONGRECT Cut(Library::LONGRECT rect, bool latitude, bool right, int32_t edge)
{
    if (right)
        (latitude ? rect.lBottom : rect.lLeft) = edge;
    else
        (latitude ? rect.lTop : rect.lRight) = edge;
    return rect;
}
}  // namespace

Library::LONGRECT CKdTreeNodeWrapper::CutChildRect(const Library::LONGRECT& rect, uint32_t word, bool right) const
{
    // Thirty bits fit a positive int32_t, so the negation cannot overflow. Word 0x0000000B has
    // magnitude 5 with bit 0 set and splits the longitude at -5.
    const auto magnitude = static_cast<int32_t>(GetMagnitude(word));
    return Cut(rect, IsLatitudeSplit(word), right, (word & 1u) != 0 ? -magnitude : magnitude);
}

std::shared_ptr<IKdTreeNodeWrapper> CKdTreeNodeWrapper::GetLeft() const
{
    const uint32_t* word = GetChildWord(GetNextIndex());
    if (word == nullptr)
        return nullptr;
    return std::make_shared<CKdTreeNodeWrapper>(ChildRect(/*right=*/false), m_pTreeBegin, word, m_iNodeCount);
}

std::shared_ptr<IKdTreeNodeWrapper> CKdTreeNodeWrapper::GetRight() const
{
    // With an even count this can be null while the left child exists: among four words, node 1
    // has a left child at index 3 and none at index 4.
    const uint32_t* word = GetChildWord(GetNextIndex() + 1);
    if (word == nullptr)
        return nullptr;
    return std::make_shared<CKdTreeNodeWrapper>(ChildRect(/*right=*/true), m_pTreeBegin, word, m_iNodeCount);
}

Library::LONGRECT CAreaKdTreeNodeWrapper::CutChildRect(const Library::LONGRECT& rect, uint32_t word, bool right) const
{
    const bool latitude = IsLatitudeSplit(word);
    // Unsigned, so that a negative origin wraps in the sum below; signed overflow would be
    // undefined.
    const auto origin = static_cast<uint32_t>(latitude ? m_origin.lY : m_origin.lX);
    // With m = 10, bit 0 set, step 100 and origin 1000, the left child ends at 2000 and the right
    // one begins at 1900.
    const uint32_t steps = GetMagnitude(word) - (right ? word & 1u : 0u);
    return Cut(rect, latitude, right, static_cast<int32_t>(steps * m_dwStep + origin));
}

std::shared_ptr<IKdTreeNodeWrapper> CAreaKdTreeNodeWrapper::GetLeft() const
{
    const uint32_t* word = GetChildWord(GetNextIndex());
    if (word == nullptr)
        return nullptr;
    return std::make_shared<CAreaKdTreeNodeWrapper>(m_origin, m_dwStep, ChildRect(/*right=*/false), m_pTreeBegin, word,
                                                    m_iNodeCount);
}

std::shared_ptr<IKdTreeNodeWrapper> CAreaKdTreeNodeWrapper::GetRight() const
{
    const uint32_t* word = GetChildWord(GetNextIndex() + 1);
    if (word == nullptr)
        return nullptr;
    return std::make_shared<CAreaKdTreeNodeWrapper>(m_origin, m_dwStep, ChildRect(/*right=*/true), m_pTreeBegin, word,
                                                    m_iNodeCount);
}
}  // namespace MapReader
