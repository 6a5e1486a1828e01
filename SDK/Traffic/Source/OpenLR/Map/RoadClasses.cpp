/*
 * Defines the fixed road classes and forms of way and the two tables that list them, with each
 * value's index equal to its id, so GetFRCs()[3] equals FRC3.
 */
#include "Traffic/Source/OpenLR/Map/RoadClasses.h"

namespace OpenLR
{
// Defined out here because a class is still incomplete within its own body. Literal ids and a
// constexpr constructor make the constants ready before any dynamic initialisation runs.
const CFunctionalRoadClass CFunctionalRoadClass::FRC0(0), CFunctionalRoadClass::FRC1(1),
    CFunctionalRoadClass::FRC2(2), CFunctionalRoadClass::FRC3(3), CFunctionalRoadClass::FRC4(4),
    CFunctionalRoadClass::FRC5(5), CFunctionalRoadClass::FRC6(6), CFunctionalRoadClass::FRC7(7);

const std::array<CFunctionalRoadClass, 8>& CFunctionalRoadClass::GetFRCs()
{
    static const std::array<CFunctionalRoadClass, 8> classes{
        CFunctionalRoadClass(0), CFunctionalRoadClass(1), CFunctionalRoadClass(2), CFunctionalRoadClass(3),
        CFunctionalRoadClass(4), CFunctionalRoadClass(5), CFunctionalRoadClass(6), CFunctionalRoadClass(7)};
    return classes;
}

const CFormOfWay CFormOfWay::Undefined(0), CFormOfWay::Motorway(1), CFormOfWay::MultipleCarriageway(2),
    CFormOfWay::SingleCarriageway(3), CFormOfWay::Roundabout(4), CFormOfWay::TrafficSquare(5), CFormOfWay::SlipRoad(6),
    CFormOfWay::Other(7);

const std::array<CFormOfWay, 8>& CFormOfWay::GetFOWs()
{
    static const std::array<CFormOfWay, 8> forms{CFormOfWay(0), CFormOfWay(1), CFormOfWay(2), CFormOfWay(3),
                                                 CFormOfWay(4), CFormOfWay(5), CFormOfWay(6), CFormOfWay(7)};
    return forms;
}
}  // namespace OpenLR
