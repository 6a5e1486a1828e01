#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"

#include "MapReader/Source/MapReader/Graph/GraphElementJson.h"
#include "Root/Source/Json/JSONObject.h"

namespace Routing
{
void CAvoids::SerializeToJson(Root::JSONObject& json, MapReader::IMapServices& maps) const
{
    json["avoidFerries"] = m_bAvoidFerries;
    json["avoidTollRoads"] = m_bAvoidTollRoads;
    json["avoidMotorways"] = m_bAvoidMotorways;
    json["avoidSpecialArea"] = m_bAvoidSpecialArea;
    json["avoidUnPavedroads"] = m_bAvoidUnPavedRoads;
    for (const auto& [iso, flags] : m_mapCountryAvoids)
    {
        if (iso.IsEmpty() || flags == 0)
        {
            continue;
        }
        Root::JSONObject entry;
        entry["iso"] = iso.GetText();
        entry["avoid"] = static_cast<unsigned int>(flags);
        json["countryAvoid"].AddToArray(entry);
    }
    for (const auto& [key, element] : m_mapUserRoadAvoids)
    {
        Root::JSONObject entry;
        if (MapReader::SerializeGraphElement(element, entry, maps))
        {
            json["userAvoid"].AddToArray(entry);
        }
    }
}

void CAvoids::DeserializeFromJson(Root::JSONObject& json, MapReader::IMapServices& maps)
{
    m_bAvoidFerries = json["avoidFerries"].GetValueAsBool();
    m_bAvoidTollRoads = json["avoidTollRoads"].GetValueAsBool();
    m_bAvoidMotorways = json["avoidMotorways"].GetValueAsBool();
    m_bAvoidSpecialArea = json["avoidSpecialArea"].GetValueAsBool();
    m_bAvoidUnPavedRoads = json["avoidUnPavedroads"].GetValueAsBool();
    if (const Root::JSONObject* countries = json.GetNode("countryAvoid"))
    {
        for (const auto& entry : countries->GetArray())
        {
            const Library::CIso iso((*entry)["iso"].GetValueAsString().GetBuffer());
            if (!iso.IsEmpty())
            {
                m_mapCountryAvoids.try_emplace(iso, static_cast<uint32_t>((*entry)["avoid"].GetValueAsInt()));
            }
        }
    }
    if (const Root::JSONObject* roads = json.GetNode("userAvoid"))
    {
        for (const auto& entry : roads->GetArray())
        {
            CGraphElement element;
            if (MapReader::DeserializeGraphElement(element, *entry, maps))
            {
                AddRoadAvoid(element);
            }
        }
    }
}
}  // namespace Routing
