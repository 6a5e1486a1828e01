#include "MapReader/Source/MapReader/Graph/GraphElementJson.h"

#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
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

// A missing key, or text that is no number, reads as 0. Offsets written as -1 come back as 0xFFFFFFFF.
template <class T> T Read(const Root::JSONObject& json, const char* key)
{
    const Root::JSONObject* node = json.GetNode(key);
    return node ? static_cast<T>(node->GetValueAsLongLong()) : T{0};
}

Library::LONGPOSITION_XYZ ReadPosition(const Root::JSONObject& json, const char* key)
{
    const Root::JSONObject* node = json.GetNode(key);
    if (!node)
        return Library::LONGPOSITION_XYZ(0, 0, 0);
    return Library::LONGPOSITION_XYZ(Read<int32_t>(*node, "lX"), Read<int32_t>(*node, "lY"),
                                     Read<int32_t>(*node, "lZ"));
}
}  // namespace

bool SerializeGraphElement(const CGraphElement& element, Root::JSONObject& json, IMapServices& maps)
{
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
    json["avgSpeed"] = static_cast<int>(element.m_nAverageSpeed);
    json["graphLvlAndFlags"] = static_cast<int>(element.m_nLevelAndFlags);
    json["fromPointOffset"] = static_cast<int>(element.m_nFromPointOffset);
    json["toPointOffset"] = static_cast<int>(element.GetToPointOffset());
    json["nameOffset"] = static_cast<int>(element.m_nNameOffset);
    json["speedProfilePos"] = element.m_nSpeedProfilePositive;
    json["speedProfileNeg"] = element.m_nSpeedProfileNegative;
    return true;
}

bool DeserializeGraphElement(CGraphElement& element, const Root::JSONObject& json, IMapServices& maps)
{
    const Root::JSONObject* isoNode = json.GetNode("iso");
    const Library::CIso iso(isoNode ? isoNode->GetValueAsString().GetBuffer() : "");
    const auto parseDay = Read<uint32_t>(json, "parseDay");
    if (parseDay == 0)
        return false;
    const std::shared_ptr<const CMMFMap> map = maps.FindMap(iso);
    if (!map || map->GetMapParseDate() != parseDay || !map->GetMapFileInfo())
        return false;

    element.SetMapIso(iso);
    element.SetToPosition(ReadPosition(json, "XYZToPosition"));
    element.SetFromPosition(ReadPosition(json, "XYZFromPosition"));
    element.m_nRoadOffset = Read<uint32_t>(json, "roadRealOffset");
    element.m_nEndRoadOffset = Read<uint32_t>(json, "endRoadRealOffset");
    element.m_nFromPointOffset = Read<uint32_t>(json, "fromPointOffset");
    element.SetToPointOffset(Read<int>(json, "toPointOffset"));
    element.m_nNameOffset = Read<uint32_t>(json, "nameOffset");
    element.m_nSpeedProfilePositive = Read<uint32_t>(json, "speedProfilePos");
    element.m_nSpeedProfileNegative = Read<uint32_t>(json, "speedProfileNeg");
    element.m_dLength = Read<uint32_t>(json, "roadLength");
    element.m_attributes.SetMask(&map->GetMapFileInfo()->GetRoadAttributeMask());
    element.m_attributes.SetAttribute(Read<uint32_t>(json, "atrribute"));
    element.m_nAverageSpeed = Read<uint8_t>(json, "avgSpeed");
    element.m_nLevelAndFlags = Read<uint8_t>(json, "graphLvlAndFlags");
    return true;
}
}  // namespace MapReader
