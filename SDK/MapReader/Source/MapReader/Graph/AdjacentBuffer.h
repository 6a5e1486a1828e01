#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPositionXYZ.h"
#include "MapReader/Source/MapReader/Graph/GraphElement.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace MapReader
{
enum class EMapDrivingSide : uint32_t;
}  // namespace MapReader

// One decoded junction of the routing graph: its flags and offsets and its roads as graph elements, at most 19
// after the roads of neighbouring maps were appended. Built by one reader, possibly extended by the border
// handling, then published; afterwards only the traversal classification writes to it (its penalty slots). Copies
// share the elements, which are never written once shared: a copy costs no copy of its roads.
//
//   bool forward = false, backward = false;
//   CGraphElement element;
//   for (unsigned char i = 0; buffer.GetGraphElement(i, forward, backward, false, element); ++i) ...
class CAdjacentBuffer
{
public:
    static constexpr size_t kSlots = 20;
    static constexpr uint8_t kMaxRoads = 19;

    CAdjacentBuffer(const Library::CIso& iso, int startPointOffset, unsigned char level);

    // False, writing nothing, past the roads held. ignoreDirection opens both directions.
    bool GetGraphElement(unsigned char index, bool& forward, bool& backward, bool ignoreDirection,
                         CGraphElement& element) const;
    // The direction flags of a road alone; false, writing nothing, past the roads held.
    bool GetDirections(unsigned char index, bool ignoreDirection, bool& forward, bool& backward) const;
    // The same with the two flags exchanged, for searches against the direction of travel.
    bool GetGraphElementWithInverseDirectionFlag(unsigned char index, bool& forward, bool& backward,
                                                 bool ignoreDirection, CGraphElement& element) const;
    const CGraphElement* GetRawElements() const { return m_pElements ? m_pElements->data() : nullptr; }

    const Library::CIso& GetMapIso() const { return m_iso; }
    const Library::LONGPOSITION_XYZ& GetPosition() const { return m_position; }
    unsigned char GetRoadsCount() const { return m_nRoadsCount; }
    unsigned char GetGraphLevel() const { return m_nGraphLevel; }
    int GetStartPointOffset() const { return m_nStartPointOffset; }
    int GetProhibitedOffset() const { return m_nProhibitedOffset; }
    int GetToUpLevelOffset() const { return m_nUpLevelOffset; }
    int GetToDownLevelOffset() const { return m_nDownLevelOffset; }
    uint32_t GetLogisticOffset(int index) const { return m_arrLogisticOffset.at(static_cast<size_t>(index)); }
    uint32_t GetJunctionTraversePenalty(int index) const { return m_arrTraversePenalty.at(static_cast<size_t>(index)); }
    bool IsConnectedToOtherMap() const { return m_bConnectedToOtherMap; }
    void SetIsConnected(bool connected) { m_bConnectedToOtherMap = connected; }
    bool IsProhibited() const { return m_bProhibited; }
    void SetIsProhibited(bool prohibited) { m_bProhibited = prohibited; }
    bool IsUpperGraphLevelSaved() const { return m_bUpperLevelSaved; }
    bool IsLowerGraphLevelSaved() const { return m_bLowerLevelSaved; }

    // Adds the roads of a neighbouring map's junction when the total stays below 20; else nothing changes.
    void Append(const std::shared_ptr<CAdjacentBuffer>& other);
    // Gives penalty to the roads a vehicle arriving by incomingRoad turns into against the driving side; false
    // when the incoming road is not at the junction.
    bool ClassifyJunctionTraversing(unsigned int incomingRoad, const MapReader::EMapDrivingSide& side,
                                    unsigned int penalty);

    // Filled by the reader, slot by slot.
    void SetRecordFlags(bool connected, bool prohibited, bool upLevelSaved, bool downLevelSaved);
    void SetLevelOffsets(int downLevel, int prohibited, int upLevel);
    // Stores a road in the next slot with its direction bytes (1: open); the from position of the first road
    // becomes the junction's.
    void AddRoad(const CGraphElement& element, uint8_t forward, uint8_t backward, uint32_t logisticOffset);
    // Room for roads more, so that storing them makes no new elements.
    void ReserveRoads(size_t roads);

private:
    void Store(const CGraphElement& element, uint8_t forward, uint8_t backward, uint32_t logisticOffset);
    // The elements this junction alone holds, with room for capacity: new ones when a copy shares the present ones
    // or they are too short.
    std::vector<CGraphElement>& OwnElements(size_t capacity);

    // The fields a walk reads at every junction first, the per-road arrays it needs less often last.
    std::shared_ptr<std::vector<CGraphElement>> m_pElements;  // written only while no copy shares them
    int32_t m_nProhibitedOffset = -1;
    int32_t m_nUpLevelOffset = -1;
    int32_t m_nDownLevelOffset = -1;
    int32_t m_nStartPointOffset;
    uint8_t m_nGraphLevel;
    uint8_t m_nRoadsCount = 0;
    bool m_bConnectedToOtherMap = false;
    bool m_bProhibited = false;
    bool m_bUpperLevelSaved = false;
    bool m_bLowerLevelSaved = false;
    Library::CIso m_iso;
    Library::LONGPOSITION_XYZ m_position;
    std::array<uint8_t, kSlots> m_arrForward{};
    std::array<uint8_t, kSlots> m_arrBackward{};
    std::array<uint32_t, kSlots> m_arrTraversePenalty{};
    std::array<uint32_t, kSlots> m_arrLogisticOffset{};
};
