#pragma once

#include <array>
#include <compare>

namespace OpenLR
{
// The functional road class of the OpenLR standard: FRC0 the most important, FRC7 the least.
class CFunctionalRoadClass
{
public:
    constexpr explicit CFunctionalRoadClass(int id = 7) : m_nId(id) {}
    constexpr auto operator<=>(const CFunctionalRoadClass&) const = default;
    constexpr int GetID() const { return m_nId; }
    constexpr explicit operator int() const { return m_nId; }
    // One class less important; FRC7 stays.
    constexpr CFunctionalRoadClass GetLower() const { return CFunctionalRoadClass(m_nId < 7 ? m_nId + 1 : 7); }
    constexpr CFunctionalRoadClass GetHigher() const { return CFunctionalRoadClass(m_nId > 0 ? m_nId - 1 : 0); }

    static const CFunctionalRoadClass FRC0, FRC1, FRC2, FRC3, FRC4, FRC5, FRC6, FRC7;
    static const std::array<CFunctionalRoadClass, 8>& GetFRCs();
    static constexpr CFunctionalRoadClass GetHighestFRC() { return CFunctionalRoadClass(0); }
    static constexpr CFunctionalRoadClass GetLowestFRC() { return CFunctionalRoadClass(7); }

private:
    int m_nId;
};

// The form of way of the OpenLR standard.
class CFormOfWay
{
public:
    constexpr explicit CFormOfWay(int id = 0) : m_nId(id) {}
    constexpr auto operator<=>(const CFormOfWay&) const = default;
    constexpr int GetID() const { return m_nId; }
    constexpr explicit operator int() const { return m_nId; }

    static const CFormOfWay Undefined, Motorway, MultipleCarriageway, SingleCarriageway, Roundabout, TrafficSquare,
        SlipRoad, Other;
    // In value order, 0 to 7.
    static const std::array<CFormOfWay, 8>& GetFOWs();

private:
    int m_nId;
};
}  // namespace OpenLR
