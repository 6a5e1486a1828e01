#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/RoadNames.h"

#include "Routing/Source/Routing/Common/MapAccess/AwaitMapRead.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"

#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Root/Source/Log/Log.h"

namespace RouteCompute
{
Root::CString RoadName(const std::shared_ptr<MapReader::IRoadExtended>& road, MapReader::IName::ENameType type,
                       const char* noName, const char* failure)
{
    if (!road)
        return Root::CString();
    const MapReader::IName::Ptr name = AwaitMapRead(road->GetName(type), failure);
    if (!name)
    {
        MORVA_LOG(Error) << noName;
        return Root::CString();
    }
    return name->ToString();
}

void NameIncomingRoad(Routing::CJunctionEntry& junction, const std::shared_ptr<MapReader::IRoadExtended>& road,
                      const char* noName)
{
    using MapReader::IName;
    junction.fromRoad = RoadName(road, IName::StreetName, noName);
    junction.fromRoadNumber = RoadName(road, IName::SecondFurtherName, noName);
    if (junction.fromRoadNumber.IsEmpty())
        junction.fromRoadNumber = RoadName(road, IName::FirstFurtherName, noName);
}

void NameOutgoingRoad(Routing::CJunctionEntry& junction, const std::shared_ptr<MapReader::IRoadExtended>& road,
                      const char* noName)
{
    using MapReader::IName;
    junction.nextRoad = RoadName(road, IName::StreetName, noName);
    junction.nextRoadPhoneme = RoadName(road, IName::StreetNamePhoneme, noName);
    junction.nextRoadNumber2 = RoadName(road, IName::SecondFurtherName, noName);
    junction.nextRoadNumber2Phoneme = RoadName(road, IName::SecondFurtherNamePhoneme, noName);
    junction.nextRoadNumber = RoadName(road, IName::FirstFurtherName, noName);
    junction.nextRoadNumberPhoneme = RoadName(road, IName::FirstFurtherNamePhoneme, noName);
}
}  // namespace RouteCompute
