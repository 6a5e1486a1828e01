/*
 * Writes the avoid settings as JSON: the five switches, then an array entry for each country with
 * flags and each user road that can be serialized, while the temporary avoids stay out.
 */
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
        // A country whose flags were all cleared can remain in the map with 0; it avoids nothing,
        // so it gets no entry.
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
}  // namespace Routing
