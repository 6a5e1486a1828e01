/*
 * Writes the part of a junction that a stored route needs to JSON and reads it back. Reading fills
 * a copy of the record and assigns it only at the end, so a bad country code leaves the record as
 * it was. Members without a key, such as the roads and headings, are not written and keep their
 * present values on reading.
 */
#include "Routing/Source/Routing/Track/Junctions/CJunctionBaseData.h"

#include "Root/Source/Json/JSONObject.h"
#include "Root/Source/String/CStringConversion.h"

#include <stdexcept>

namespace Routing
{
namespace
{
// Absent or malformed numbers read as 0.
int ReadInt(Root::JSONObject& json, const char* key)
{
    return Root::CStringConversion::ToInt(json[key].GetValueAsString());
}

// Empty text is the empty code; false for text that is no code.
bool ReadIso(Root::JSONObject& json, const char* key, Library::CIso& iso)
{
    const Root::CString text = json[key].GetValueAsString();
    try
    {
        // A text that is no code throws before the assignment, so iso then keeps its old value.
        iso = text.IsEmpty() ? Library::CIso() : Library::CIso(text.GetBuffer());
        return true;
    }
    catch (const std::invalid_argument&)
    {
        return false;
    }
}
}  // namespace

void CJunctionBaseData::SerializeToJson(Root::JSONObject& json) const
{
    json["position"]["lX"] = position.lX;
    json["position"]["lY"] = position.lY;
    json["type"] = static_cast<int>(type);
    json["info"] = static_cast<int>(info);
    json["nextRoad"] = nextRoad.GetBuffer();
    json["fromRoad"] = fromRoad.GetBuffer();
    // Whole metres only: 123.9 is written as 123, so a distance read back can be up to a metre
    // short.
    json["fromStartDistance"] = static_cast<int>(fromStartDistance);
    json["nextRoadNumber"] = nextRoadNumber.GetBuffer();
    json["roundaboutExitIndex"] = static_cast<int>(roundaboutExitIndex);
    json["exitNumber"] = exitNumber.GetBuffer();
    json["iso"] = iso.GetText();
    json["fromMapIso"] = fromMapIso.GetText();
    json["toMapIso"] = toMapIso.GetText();
}

bool CJunctionBaseData::DeserializeFromJson(Root::JSONObject& json)
{
    // Starts from the present record, not an empty one, so that members without a key survive the
    // assignment at the end.
    CJunctionBaseData read(*this);
    if (!ReadIso(json, "iso", read.iso) || !ReadIso(json, "fromMapIso", read.fromMapIso) ||
        !ReadIso(json, "toMapIso", read.toMapIso))
    {
        return false;
    }
    read.position = {ReadInt(json["position"], "lX"), ReadInt(json["position"], "lY")};
    // An absent type or info reads as 0, which is JTNone or JINone.
    read.type = static_cast<EJunctionType>(ReadInt(json, "type"));
    read.info = static_cast<EJunctionInfo>(ReadInt(json, "info"));
    read.nextRoad = json["nextRoad"].GetValueAsString();
    read.fromRoad = json["fromRoad"].GetValueAsString();
    read.fromStartDistance = ReadInt(json, "fromStartDistance");
    read.nextRoadNumber = json["nextRoadNumber"].GetValueAsString();
    read.roundaboutExitIndex = static_cast<uint8_t>(ReadInt(json, "roundaboutExitIndex"));
    read.exitNumber = json["exitNumber"].GetValueAsString();
    *this = std::move(read);
    return true;
}
}  // namespace Routing
