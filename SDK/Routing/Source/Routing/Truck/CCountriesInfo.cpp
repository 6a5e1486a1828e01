/*
 * Fills a country's truck record from given values and registers its members for serialization, so
 * that the record can be read from XML.
 */
#include "Routing/Source/Routing/Truck/CCountriesInfo.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace RouteCompute::Truck
{
// The two weights differ in unit and are stored as passed: 12 tonnes is 12 for heavyWeightTonnes
// but 12000 for tollWeightKilograms.
CCountriesInfo::CCountriesInfo(const Library::CIso& mapIso, uint8_t groupId, uint32_t unpavedPenaltyStep,
                               int32_t heavyWeightTonnes, int32_t tollWeightKilograms)
    : m_mapIso(mapIso), m_isoGroupID(groupId), m_unpavedRoadPenalizationStep(unpavedPenaltyStep),
      m_truckSpeedLimitHeavyWeight(heavyWeightTonnes), m_truckNoTollRoads_Weight(tollWeightKilograms)
{
}
}  // namespace RouteCompute::Truck

// The alias strings are the names used in the XML, so changing one stops existing data from
// matching.
BEGIN_REGISTER_CLASS(RouteCompute::Truck::CCountriesInfo, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_mapIso, "map_iso", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_isoGroupID, "iso_group_id", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_unpavedRoadPenalizationStep, "unpaved_roads_penalization_step", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_truckSpeedLimitHeavyWeight, "truck_speed_limit_heavy_weight", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_truckNoTollRoads_Weight, "truck_no_toll_roads_weight", Root::MfSer)
END_REGISTER_CLASS()
