/*
 * Gives checked access to a set of road ids and its lane pair bytes. The two lists have separate
 * lengths: an id index past the end throws, while a pair index past the end reads as kNoIndex or
 * makes the write do nothing.
 */
#include "MapReader/Source/MapReader/MapObjects/ConectedArray.h"

#include <algorithm>
#include <stdexcept>

namespace
{
constexpr uint32_t kNoIndex = 0xFFFFFFFF;
}  // namespace

const MapReader::CObjectId& CConectedArray::GetIdAt(uint32_t index) const
{
    if (index >= m_ids.size())
        throw std::logic_error("outside the vector range");
    return m_ids[index];
}

uint32_t CConectedArray::GetFromRoadIndex(uint32_t pair) const
{
    // The pair byte 0x23 gives 2 here and 3 from GetToRoadIndex. A nibble is at most 15, so
    // kNoIndex cannot be mistaken for a lane.
    return pair < m_lanePairs.size() ? static_cast<uint32_t>(m_lanePairs[pair] >> 4) : kNoIndex;
}

uint32_t CConectedArray::GetToRoadIndex(uint32_t pair) const
{
    return pair < m_lanePairs.size() ? static_cast<uint32_t>(m_lanePairs[pair] & 0x0F) : kNoIndex;
}

void CConectedArray::SetLanePair(uint32_t pair, uint8_t value)
{
    if (pair < m_lanePairs.size())
        m_lanePairs[pair] = value;
}

bool CConectedArray::HasLanePair(uint8_t value) const
{
    return std::find(m_lanePairs.begin(), m_lanePairs.end(), value) != m_lanePairs.end();
}

bool CConectedArray::operator==(const CConectedArray& other) const
{
    return m_ids == other.m_ids && m_lanePairs == other.m_lanePairs;
}
