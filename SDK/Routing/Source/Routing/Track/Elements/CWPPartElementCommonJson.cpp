#include "Routing/Source/Routing/Track/Elements/CWPPartElementCommon.h"

#include "Library/Source/Codecs/CGooglePolyline.h"
#include "Root/Source/Json/JSONObject.h"

#include <stdexcept>

namespace RouteCompute::Track
{
namespace
{
constexpr const char* kClass = "CWPPartElementCommon";

bool ReadInt(const Root::JSONObject& node, int& value)
{
    bool ok = false;
    value = node.GetValueAsInt(&ok);
    return ok;
}
}  // namespace

// Only what identifies the piece of road and its points: the readers of a route find the rest again in the map.
void CWPPartElementCommon::SerializeToJson(Root::JSONObject& json) const
{
    json["class"] = kClass;
    Root::JSONObject& element = json["graphElement"];
    const Library::LONGPOSITION_XYZ& from = m_graphElement.GetFromPosition();
    element["m_XYZFromPosition"]["lX"] = from.lX;
    element["m_XYZFromPosition"]["lY"] = from.lY;
    element["m_XYZFromPosition"]["lZ"] = from.lZ;
    element["iso"] = m_graphElement.GetIso().GetText();
    element["dwRoadId"] = static_cast<int>(m_graphElement.m_nRoadOffset);
    json["geometry"] = Library::CGooglePolyline::Encode(m_geometry.Raw()).GetBuffer();
    // The points are the road's, in its order: a piece driven against it says so, else the route read back would
    // run it backwards. Written only then, so that older texts and readers stay as they were.
    if (GetInverseGeometry())
        json["inverseGeometry"] = true;
}

bool CWPPartElementCommon::DeserializeFromJson(Root::JSONObject& json)
{
    Root::JSONObject& element = json["graphElement"];
    Root::JSONObject& from = element["m_XYZFromPosition"];
    Library::LONGPOSITION_XYZ position;
    int roadOffset = 0;
    if (!ReadInt(from["lX"], position.lX) || !ReadInt(from["lY"], position.lY) || !ReadInt(from["lZ"], position.lZ) ||
        !ReadInt(element["dwRoadId"], roadOffset) || !json["geometry"].Exists())
    {
        return false;
    }
    Library::CIso iso;  // artificial elements have no country
    try
    {
        const Root::CString text = element["iso"].GetValueAsString();
        iso = text.IsEmpty() ? Library::CIso() : Library::CIso(text.GetBuffer());
    }
    catch (const std::invalid_argument&)
    {
        return false;
    }
    std::vector<Library::LONGPOSITION> points;
    Library::CGooglePolyline::Decode(json["geometry"].GetValueAsString(), points);

    m_graphElement.m_nRoadOffset = static_cast<uint32_t>(roadOffset);
    m_graphElement.SetFromPosition(position);
    m_graphElement.SetIso(iso);
    SetGeometry(std::move(points));
    if (const Root::JSONObject* inverse = json.GetNode("inverseGeometry"); inverse && inverse->GetValueAsBool())
        SetInverseGeometry();
    return true;
}
}  // namespace RouteCompute::Track
