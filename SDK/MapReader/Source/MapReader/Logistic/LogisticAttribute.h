#pragma once

#include <cstdint>

namespace MapReader
{
namespace LogisticAttribute
{
enum EDirection : uint32_t
{
    BothDirections = 0,
    AlongElement = 1,
    AgainstElement = 2,
    NoDirection = 3,
};

// 0-15 are the dimensional limits, numbered as the truck dimensions of the routing settings.
enum EType : int8_t
{
    TotalWeight = 0,
    AxleWeight = 1,
    UnladenWeight = 5,
    TotalLength = 6,
    AxleLength = 7,
    Width = 14,
    Height = 15,
    LoadRestriction = 16,
    TimeDomainInValue = 18,
    DirectionInTime = 21,
    OtherTimeDomainInValue = 22,
    OtherLoadRestriction = 24,
};

// The hazardous-load classes (bits 0-19 of a load restriction's value) by the check that reads them: the classes
// that endanger water, and the other dangerous goods. A vehicle's load and a road's ban are sorted by the same two.
inline constexpr uint32_t kWaterClasses = 0x85049;
inline constexpr uint32_t kDangerousClasses = 0x7AFB6;

enum ELogisticElementDirection : uint32_t
{
    Reversed = 0,
    Along = 1,
};
}  // namespace LogisticAttribute

// One truck restriction of a logistics record: its type, the vehicles it binds, its direction and value.
class CLogisticAttribute
{
public:
    CLogisticAttribute(int8_t type, uint16_t vehicles, uint32_t word, int32_t timeDomain);

    int8_t GetType() const { return m_nType; }
    uint16_t GetVehicleTypes() const { return m_nVehicles; }
    bool IsVehicleType(uint16_t vehicles) const { return (m_nVehicles & vehicles) != 0; }
    uint32_t GetValue() const { return m_nWord & 0x3FFFFFFF; }
    uint32_t GetHazmats() const { return GetValue(); }
    LogisticAttribute::EDirection GetValidDirection() const { return m_eDirection; }
    void SetValidDirection(LogisticAttribute::EDirection direction) { m_eDirection = direction; }
    // Entries of the directions 2 and 3 never bind a direction-aware query.
    bool BindsAlong() const
    {
        return m_eDirection == LogisticAttribute::BothDirections || m_eDirection == LogisticAttribute::AlongElement;
    }
    bool HasTimeDomain() const { return m_nTimeDomain > 0; }
    int32_t GetTimeDomain() const { return m_nTimeDomain; }
    // True when h names a class the load restriction's value lacks.
    bool IsHazmat(uint32_t hazmats) const;
    // The unit code of a limit's value: weights (types 0-5) 3, or 7 in imperial units without metric weights;
    // lengths (types 6-15) 4, or in imperial units 8 for the width and 9 for the others; 0 for other types.
    int32_t GetRestrictionUnits(bool imperial, bool metricWeights) const;

private:
    int8_t m_nType;
    uint16_t m_nVehicles;
    LogisticAttribute::EDirection m_eDirection;
    uint32_t m_nWord;
    int32_t m_nTimeDomain;
};
}  // namespace MapReader
