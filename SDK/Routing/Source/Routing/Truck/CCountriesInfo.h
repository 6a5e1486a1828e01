#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Root/Source/Base/CBaseObject.h"

#include <cstdint>
#include <unordered_map>

namespace RouteCompute::Truck
{
// The truck values of one country, as "routing/CountriesInfo.xml" gives them. The zero record (empty code, all
// numbers 0) stands for a country the file does not list.
class CCountriesInfo : public Root::CBaseObject
{
    DECLARE_CLASS(RouteCompute::Truck::CCountriesInfo)

public:
    CCountriesInfo() = default;
    CCountriesInfo(const Library::CIso& mapIso, uint8_t groupId, uint32_t unpavedPenaltyStep, int32_t heavyWeightTonnes,
                   int32_t tollWeightKilograms);
    CCountriesInfo(const CCountriesInfo&) = default;
    CCountriesInfo& operator=(const CCountriesInfo&) = default;
    CCountriesInfo(CCountriesInfo&&) = default;
    CCountriesInfo& operator=(CCountriesInfo&&) = default;

    bool operator==(const CCountriesInfo& other) const
    {
        return m_mapIso == other.m_mapIso && m_isoGroupID == other.m_isoGroupID &&
               m_unpavedRoadPenalizationStep == other.m_unpavedRoadPenalizationStep &&
               m_truckSpeedLimitHeavyWeight == other.m_truckSpeedLimitHeavyWeight &&
               m_truckNoTollRoads_Weight == other.m_truckNoTollRoads_Weight;
    }

    Library::CIso m_mapIso;
    uint8_t m_isoGroupID = 0;
    uint32_t m_unpavedRoadPenalizationStep = 0;
    // Tonnes; trucks heavier keep the heavy-vehicle speed limits. 0: no such limit.
    int32_t m_truckSpeedLimitHeavyWeight = 0;
    // Kilograms; trucks heavier pay toll roads.
    int32_t m_truckNoTollRoads_Weight = 0;
};

// The records of the countries by code (its region part included).
using CountriesInfoTable = std::unordered_map<Library::CIso, CCountriesInfo>;
}  // namespace RouteCompute::Truck
