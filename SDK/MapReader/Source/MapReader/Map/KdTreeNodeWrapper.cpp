#include "MapReader/Source/MapReader/Map/KdTreeNodeWrapper.h"

namespace MapReader
{
namespace
{
constexpr int kLeaf = 2;
constexpr int kLongitudeSplit = 1;
constexpr int kLatitudeSplit = 0;

// The parent's rectangle with the edge that the split moves: the left child's east (or north) edge, the right
// child's west (or south) edge.
Library::LONGRECT CutLeft(Library::LONGRECT rect, bool latitude, int32_t edge)
{
    (latitude ? rect.lTop : rect.lRight) = edge;
    return rect;
}

Library::LONGRECT CutRight(Library::LONGRECT rect, bool latitude, int32_t edge)
{
    (latitude ? rect.lBottom : rect.lLeft) = edge;
    return rect;
}
}  // namespace

int32_t CKdTreeNodeWrapper::GetSplitValue() const
{
    const auto magnitude = static_cast<int32_t>(GetMagnitude(GetWord()));
    return (GetWord() & 1u) != 0 ? -magnitude : magnitude;
}

int CKdTreeNodeWrapper::GetDistribution(int& value) const
{
    if (IsLeaf())
        return kLeaf;
    value = GetSplitValue();
    return IsLatitudeSplit(GetWord()) ? kLatitudeSplit : kLongitudeSplit;
}

Library::LONGRECT CKdTreeNodeWrapper::CalcLeftRect() const
{
    return IsLeaf() ? m_rect : CutLeft(m_rect, IsLatitudeSplit(GetWord()), GetSplitValue());
}

Library::LONGRECT CKdTreeNodeWrapper::CalcRightRect() const
{
    return IsLeaf() ? m_rect : CutRight(m_rect, IsLatitudeSplit(GetWord()), GetSplitValue());
}

std::shared_ptr<IKdTreeNodeWrapper> CKdTreeNodeWrapper::GetLeft() const
{
    const uint32_t* word = GetChildWord(GetNextIndex());
    if (word == nullptr)
        return nullptr;
    return std::make_shared<CKdTreeNodeWrapper>(CalcLeftRect(), m_pTreeBegin, word, m_iNodeCount);
}

std::shared_ptr<IKdTreeNodeWrapper> CKdTreeNodeWrapper::GetRight() const
{
    const uint32_t* word = GetChildWord(GetNextIndex() + 1);
    if (word == nullptr)
        return nullptr;
    return std::make_shared<CKdTreeNodeWrapper>(CalcRightRect(), m_pTreeBegin, word, m_iNodeCount);
}

int CAreaKdTreeNodeWrapper::GetDistribution(int& leftEdge, int& rightEdge) const
{
    if (IsLeaf())
        return kLeaf;
    const uint32_t word = GetWord();
    const bool latitude = IsLatitudeSplit(word);
    const auto origin = static_cast<uint32_t>(latitude ? m_origin.lY : m_origin.lX);
    const uint32_t magnitude = GetMagnitude(word);
    leftEdge = static_cast<int32_t>(magnitude * m_dwStep + origin);
    rightEdge = static_cast<int32_t>((magnitude - (word & 1u)) * m_dwStep + origin);
    return latitude ? kLatitudeSplit : kLongitudeSplit;
}

Library::LONGRECT CAreaKdTreeNodeWrapper::CalcLeftRect() const
{
    int leftEdge = 0;
    int rightEdge = 0;
    const int distribution = GetDistribution(leftEdge, rightEdge);
    return distribution == kLeaf ? m_rect : CutLeft(m_rect, distribution == kLatitudeSplit, leftEdge);
}

Library::LONGRECT CAreaKdTreeNodeWrapper::CalcRightRect() const
{
    int leftEdge = 0;
    int rightEdge = 0;
    const int distribution = GetDistribution(leftEdge, rightEdge);
    return distribution == kLeaf ? m_rect : CutRight(m_rect, distribution == kLatitudeSplit, rightEdge);
}

std::shared_ptr<IKdTreeNodeWrapper> CAreaKdTreeNodeWrapper::GetLeft() const
{
    const uint32_t* word = GetChildWord(GetNextIndex());
    if (word == nullptr)
        return nullptr;
    return std::make_shared<CAreaKdTreeNodeWrapper>(m_origin, m_dwStep, CalcLeftRect(), m_pTreeBegin, word,
                                                    m_iNodeCount);
}

std::shared_ptr<IKdTreeNodeWrapper> CAreaKdTreeNodeWrapper::GetRight() const
{
    const uint32_t* word = GetChildWord(GetNextIndex() + 1);
    if (word == nullptr)
        return nullptr;
    return std::make_shared<CAreaKdTreeNodeWrapper>(m_origin, m_dwStep, CalcRightRect(), m_pTreeBegin, word,
                                                    m_iNodeCount);
}
}  // namespace MapReader
