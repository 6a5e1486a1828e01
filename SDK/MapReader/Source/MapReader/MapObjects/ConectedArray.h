#pragma once

#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <cstdint>
#include <utility>
#include <vector>

// One set of lane connections of a road end towards the roads in m_ids. Each pair byte links a lane of the road
// the connection leaves (high nibble) to a lane of the road it enters (low nibble). A plain value.
class CConectedArray
{
public:
    CConectedArray() = default;
    CConectedArray(std::vector<MapReader::CObjectId> ids, std::vector<uint8_t> lanePairs)
        : m_ids(std::move(ids)), m_lanePairs(std::move(lanePairs))
    {
    }

    uint32_t GetOffsetsCount() const { return static_cast<uint32_t>(m_ids.size()); }
    // Throws std::logic_error "outside the vector range" at or past the end.
    const MapReader::CObjectId& GetIdAt(uint32_t index) const;

    uint32_t GetCLanesCount() const { return static_cast<uint32_t>(m_lanePairs.size()); }
    // 0xFFFFFFFF when pair is out of range.
    uint32_t GetFromRoadIndex(uint32_t pair) const;
    uint32_t GetToRoadIndex(uint32_t pair) const;
    // The pair byte: from-lane number * 16 + to-lane number. Guidance completes and turns connections in place.
    void AddLanePair(uint8_t pair) { m_lanePairs.push_back(pair); }
    // Nothing when pair is out of range.
    void SetLanePair(uint32_t pair, uint8_t value);
    bool HasLanePair(uint8_t value) const;

    bool operator==(const CConectedArray& other) const;

private:
    std::vector<MapReader::CObjectId> m_ids;
    std::vector<uint8_t> m_lanePairs;
};
