/*
 * Reads road names from the map and puts them into a junction's text fields. The public functions
 * go through ReadName, which waits for each name in turn and separates a missing road, which is
 * silent, from a missing name, which is logged. TakeOutgoingNames reads nothing and copies what
 * another junction already holds.
 */
#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/RoadNames.h"

#include "Routing/Source/Routing/Common/MapAccess/AwaitMapRead.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"

#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Root/Source/Log/Log.h"

namespace RouteCompute
{
namespace
{
MapReader::IName::Ptr ReadName(const std::shared_ptr<MapReader::IRoadExtended>& road, MapReader::IName::ENameType type,
                               const char* noName, const char* failure)
{
    // A missing road is no error here: callers may pass null and get empty names without a log
    // entry.
    if (!road)
        return nullptr;
    MapReader::IName::Ptr name = AwaitMapRead(road->GetName(type), failure);
    if (!name)
        MORVA_LOG(Error) << noName;
    return name;
}

// The name's text, and its language into language.
Root::CString NameAndLanguage(const std::shared_ptr<MapReader::IRoadExtended>& road, MapReader::IName::ENameType type,
                              const char* noName, Library::CIso& language)
{
    // Without a name, language is left as it was, so only the returned text tells whether a name
    // was found.
    const MapReader::IName::Ptr name = ReadName(road, type, noName, kRoadNameFailure);
    if (!name)
        return Root::CString();
    language = name->GetLangIso();
    return name->ToString();
}
}  // namespace

Root::CString RoadName(const std::shared_ptr<MapReader::IRoadExtended>& road, MapReader::IName::ENameType type,
                       const char* noName, const char* failure)
{
    const MapReader::IName::Ptr name = ReadName(road, type, noName, failure);
    return name ? name->ToString() : Root::CString();
}

void NameIncomingRoad(Routing::CJunctionEntry& junction, const std::shared_ptr<MapReader::IRoadExtended>& road,
                      const char* noName)
{
    using MapReader::IName;
    junction.fromRoad = RoadName(road, IName::StreetName, noName);
    junction.fromRoadNumber = RoadName(road, IName::SecondFurtherName, noName);
    // The incoming road has a single number field, so the first further name only stands in when
    // the second is empty. A road with neither is logged for both attempts.
    if (junction.fromRoadNumber.IsEmpty())
        junction.fromRoadNumber = RoadName(road, IName::FirstFurtherName, noName);
}

void NameOutgoingRoad(Routing::CJunctionEntry& junction, const std::shared_ptr<MapReader::IRoadExtended>& road,
                      const char* noName)
{
    using MapReader::IName;
    // Unlike the incoming road, both numbers are kept in fields of their own, with no fallback
    // between them. A language is stored for the street and the second number only.
    junction.nextRoad = NameAndLanguage(road, IName::StreetName, noName, junction.nextRoadLanguage);
    junction.nextRoadPhoneme = RoadName(road, IName::StreetNamePhoneme, noName);
    junction.nextRoadNumber2 = NameAndLanguage(road, IName::SecondFurtherName, noName, junction.nextRoadNumber2Language);
    junction.nextRoadNumber2Phoneme = RoadName(road, IName::SecondFurtherNamePhoneme, noName);
    junction.nextRoadNumber = RoadName(road, IName::FirstFurtherName, noName);
    junction.nextRoadNumberPhoneme = RoadName(road, IName::FirstFurtherNamePhoneme, noName);
}

void TakeOutgoingNames(Routing::CJunctionEntry& junction, const Routing::CJunctionEntry& other)
{
    // These are the same eight fields that NameOutgoingRoad fills, so a field added there belongs
    // here too. The outgoing road's id, index and object are not touched.
    junction.nextRoad = other.nextRoad;
    junction.nextRoadPhoneme = other.nextRoadPhoneme;
    junction.nextRoadNumber = other.nextRoadNumber;
    junction.nextRoadNumberPhoneme = other.nextRoadNumberPhoneme;
    junction.nextRoadNumber2 = other.nextRoadNumber2;
    junction.nextRoadNumber2Phoneme = other.nextRoadNumber2Phoneme;
    junction.nextRoadLanguage = other.nextRoadLanguage;
    junction.nextRoadNumber2Language = other.nextRoadNumber2Language;
}
}  // namespace RouteCompute
