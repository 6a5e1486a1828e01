/*
 * Holds a junction's roads as a shared vector of elements beside arrays of direction codes and
 * logistic offsets, matched by slot number. Roads enter through Store, which AddRoad and Append
 * both use, and OwnElements copies the vector before a write when another holder shares it.
 */
#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

CAdjacentBuffer::CAdjacentBuffer(const Library::CIso& iso, int startPointOffset, unsigned char level)
    : m_nStartPointOffset(startPointOffset), m_nGraphLevel(level), m_iso(iso)
{
}

bool CAdjacentBuffer::GetGraphElement(unsigned char index, bool& forward, bool& backward, bool ignoreDirection,
                                      CGraphElement& element) const
{
    if (!GetDirections(index, ignoreDirection, forward, backward))
        return false;
    element = GetRawElements()[index];
    return true;
}

bool CAdjacentBuffer::GetDirections(unsigned char index, bool ignoreDirection, bool& forward, bool& backward) const
{
    if (index >= m_nRoadsCount)
        return false;
    // Code 1 alone counts as open here; other codes read as closed unless ignoreDirection is set.
    forward = ignoreDirection || m_arrForward[index] == 1;
    backward = ignoreDirection || m_arrBackward[index] == 1;
    return true;
}

bool CAdjacentBuffer::GetGraphElementWithInverseDirectionFlag(unsigned char index, bool& forward, bool& backward,
                                                              bool ignoreDirection, CGraphElement& element) const
{
    // The two outputs trade places: a road open forward only comes back with forward false and
    // backward true.
    return GetGraphElement(index, backward, forward, ignoreDirection, element);
}

void CAdjacentBuffer::Append(const std::shared_ptr<CAdjacentBuffer>& other)
{
    // All or nothing: when the sum passes kMaxRoads, none of the other's roads is taken. The
    // position, flags and level offsets stay this buffer's own.
    if (!other || m_nRoadsCount + other->m_nRoadsCount > kMaxRoads)
        return;
    ReserveRoads(other->m_nRoadsCount);
    for (uint8_t j = 0; j < other->m_nRoadsCount; ++j)
        Store(other->GetRawElements()[j], other->m_arrForward[j], other->m_arrBackward[j],
              other->m_arrLogisticOffset[j]);
}

void CAdjacentBuffer::SetRecordFlags(bool connected, bool prohibited, bool upLevelSaved, bool downLevelSaved)
{
    m_bConnectedToOtherMap = connected;
    m_bProhibited = prohibited;
    m_bUpperLevelSaved = upLevelSaved;
    m_bLowerLevelSaved = downLevelSaved;
}

// The order is down, prohibited, up, whereas SetRecordFlags takes up before down; swapped
// arguments would still compile.
void CAdjacentBuffer::SetLevelOffsets(int downLevel, int prohibited, int upLevel)
{
    m_nDownLevelOffset = downLevel;
    m_nProhibitedOffset = prohibited;
    m_nUpLevelOffset = upLevel;
}

void CAdjacentBuffer::AddRoad(const CGraphElement& element, uint8_t forward, uint8_t backward, uint32_t logisticOffset)
{
    // Only the first road sets the position; later ones leave it alone.
    if (m_nRoadsCount == 0)
        m_position = element.GetFromPosition();
    Store(element, forward, backward, logisticOffset);
}

void CAdjacentBuffer::ReserveRoads(size_t roads)
{
    // OwnElements reserves just the capacity asked for, so room made up front spares a new vector
    // and a copy for each road added.
    if (roads > 0)
        OwnElements(std::min<size_t>(m_nRoadsCount + roads, kMaxRoads));
}

std::vector<CGraphElement>& CAdjacentBuffer::OwnElements(size_t capacity)
{
    if (!m_pElements || m_pElements.use_count() > 1 || m_pElements->capacity() < capacity)
    {
        auto elements = std::make_shared<std::vector<CGraphElement>>();
        elements->reserve(capacity);
        if (m_pElements)
            elements->assign(m_pElements->begin(), m_pElements->end());
        m_pElements = std::move(elements);
    }
    return *m_pElements;
}

void CAdjacentBuffer::Store(const CGraphElement& element, uint8_t forward, uint8_t backward, uint32_t logisticOffset)
{
    if (m_nRoadsCount >= kMaxRoads)
        return;
    // The element lands at the index that slot takes next, which keeps the vector and the arrays
    // in step.
    OwnElements(m_nRoadsCount + 1u).push_back(element);
    const uint8_t slot = m_nRoadsCount++;
    m_arrForward[slot] = forward;
    m_arrBackward[slot] = backward;
    m_arrLogisticOffset[slot] = logisticOffset;
}
