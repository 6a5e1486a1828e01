/*
 * Copies one graph element into the caller's JSON object, as flat scalar fields and two nested
 * positions. The element's map is looked up for its parse date, and both tests that can refuse an
 * element come before the first write, so a refused element leaves the object untouched.
 */
#include "MapReader/Source/MapReader/Graph/GraphElementJson.h"

#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "Root/Source/Json/JSONObject.h"

namespace MapReader
{
namespace
{
void WritePosition(Root::JSONObject& json, const Library::LONGPOSITION_XYZ& position)
{
    json["lX"] = position.lX;
    json["lY"] = position.lY;
    json["lZ"] = position.lZ;
}
}  // namespace

bool SerializeGraphElement(const CGraphElement& element, Root::JSONObject& json, IMapServices& maps)
{
    // An element without a map has an empty code text, whose first character is already the
    // terminator.
    if (element.GetIso().GetText()[0] == '\0')
        return false;
    const std::shared_ptr<const CMMFMap> map = maps.FindMap(element.GetIso());
    if (!map)
        return false;
    json["iso"] = element.GetIso().GetText();
    json["parseDay"] = map->GetMapParseDate();
    WritePosition(json["XYZToPosition"], element.GetToPosition());
    WritePosition(json["XYZFromPosition"], element.GetFromPosition());
    json["roadRealOffset"] = element.m_nRoadOffset;
    json["endRoadRealOffset"] = element.m_nEndRoadOffset;
    json["roadLength"] = static_cast<unsigned int>(element.GetLength());
    json["atrribute"] = element.m_attributes.GetAttributeCore();
    // The average speed is a byte; as an int it is written as a number, 50 as 50, not as a
    // character.
    json["avgSpeed"] = static_cast<int>(element.m_nAverageSpeed);
    json["graphLvlAndFlags"] = static_cast<int>(element.m_nLevelAndFlags);
    json["fromPointOffset"] = static_cast<int>(element.m_nFromPointOffset);
    json["toPointOffset"] = static_cast<int>(element.GetToPointOffset());
    json["nameOffset"] = static_cast<int>(element.m_nNameOffset);
    json["speedProfilePos"] = element.m_nSpeedProfilePositive;
    json["speedProfileNeg"] = element.m_nSpeedProfileNegative;
    return true;
}
}  // namespace MapReader
