/*
 * Writes the container's records as a JSON array and rebuilds records from such an array. Writing
 * fetches them through GetExtendedInfo, and reading passes each one to AddOrModifyExtendedInfo, so
 * reading into a filled container follows the usual merge rules. Both directions have to use the
 * same key names, and a key changed on one side must change on the other.
 */
#include "Routing/Source/Routing/Common/ExtendedInfo/RouteExtendedInfoContainerImpl.h"

#include "Root/Source/Json/JSONObject.h"

namespace RouteCompute
{
namespace
{
using Visit = Routing::RouteExtendedInfo::RouteSuccessfulVisitProfile;

// Writes x and y only, which is all a visit's position has; ToJson adds the height of a record's
// own positions itself.
void WritePosition(Root::JSONObject& json, const Library::LONGPOSITION& position)
{
    json["lX"] = position.lX;
    json["lY"] = position.lY;
}

void WriteVisits(Root::JSONObject& json, const char* key, const std::vector<Visit>& visits)
{
    // With no visits the loop never touches the key, which then keeps the empty text set by
    // WriteLogKey.
    for (const Visit& visit : visits)
    {
        Root::JSONObject entry;
        entry["iteration"] = visit.iteration;
        entry["cost"] = visit.cost;
        entry["priority"] = visit.priority;
        entry["sourceElement"] = visit.sourceElement;
        WritePosition(entry["position"], visit.position);
        json[key].AddToArray(entry);
    }
}

// The reader needs every log key: an empty log is written as an empty text, which reads as no entries.
void WriteLogKey(Root::JSONObject& json, const char* key)
{
    json[key] = "";
}

Library::LONGPOSITION_XYZ ReadPosition(Root::JSONObject& json)
{
    return {json["lX"].GetValueAsInt(), json["lY"].GetValueAsInt(), json["lZ"].GetValueAsInt()};
}

void ReadVisits(Root::JSONObject& json, const char* key, std::vector<Visit>& visits)
{
    for (const auto& entry : json[key].GetArray())
    {
        Visit visit;
        visit.iteration = (*entry)["iteration"].GetValueAsUInt();
        visit.cost = (*entry)["cost"].GetValueAsDouble();
        visit.priority = (*entry)["priority"].GetValueAsDouble();
        visit.sourceElement = (*entry)["sourceElement"].GetValueAsUInt();
        const Library::LONGPOSITION_XYZ position = ReadPosition((*entry)["position"]);
        visit.position = Library::LONGPOSITION(position.lX, position.lY);
        visits.push_back(visit);
    }
}
}  // namespace

void RouteExtendedInfoContainerImpl::ToJson(Root::JSONObject& json, const std::string& key) const
{
    // The records come from the same query a map view uses, here over the world rectangle at level
    // 5, so a record that query does not return is not written.
    for (const auto& info : GetExtendedInfo(Library::LONGRECT::World, 5))
    {
        Root::JSONObject record;
        record["endRoadID"] = info->endRoadID;
        record["realRoadID"] = info->realRoadID;
        WritePosition(record["fromPosition"], info->fromPosition);
        record["fromPosition"]["lZ"] = info->fromPosition.lZ;
        WritePosition(record["toPosition"], info->toPosition);
        record["toPosition"]["lZ"] = info->toPosition.lZ;
        // The cast to int makes sure the value is written as a number, since a byte type could be
        // taken for a character.
        record["roadClass"] = static_cast<int>(info->roadClass);
        record["graphLevel"] = static_cast<int>(info->graphLevel);
        record["ramp"] = info->ramp;
        record["tollRoad"] = info->tollRoad;
        record["highway"] = info->highway;
        record["ferry"] = info->ferry;
        record["walkway"] = info->walkway;
        record["unpaved"] = info->unpaved;
        record["bestCost"] = info->bestCost;
        record["bestPriority"] = info->bestPriority;
        // The three keys are set before any entry is added. Set afterwards, the empty text would
        // replace the filled arrays.
        WriteLogKey(record, "previousNodesLog");
        WriteLogKey(record, "nextNodesLog");
        WriteLogKey(record, "costFunctionLog");
        WriteVisits(record, "previousNodesLog", info->previousNodesLog);
        WriteVisits(record, "nextNodesLog", info->nextNodesLog);
        for (const Root::CString& message : info->costFunctionLog)
        {
            // Each message is wrapped in an object of its own, so the entries of all three logs
            // are objects and the reader can look up "message" in each.
            Root::JSONObject entry;
            entry["message"] = message.GetBuffer();
            record["costFunctionLog"].AddToArray(entry);
        }
        // The array grows only here, inside the loop, so a container without records leaves json
        // untouched.
        json[Root::CString(key.c_str())].AddToArray(record);
    }
}

void RouteExtendedInfoContainerImpl::FromJson(Root::JSONObject& json, const Root::CString& key)
{
    for (const auto& entry : json[key].GetArray())
    {
        Root::JSONObject& record = *entry;
        // A new info for each entry, because the logs below are appended to: a reused one would
        // carry over the visits and messages of the record before.
        Routing::RouteExtendedInfo info;
        info.endRoadID = record["endRoadID"].GetValueAsUInt();
        info.realRoadID = record["realRoadID"].GetValueAsUInt();
        info.fromPosition = ReadPosition(record["fromPosition"]);
        info.toPosition = ReadPosition(record["toPosition"]);
        // Narrowed to one byte, so only 0 to 255 survive; 256 would become 0.
        info.roadClass = static_cast<uint8_t>(record["roadClass"].GetValueAsUInt());
        info.graphLevel = static_cast<uint8_t>(record["graphLevel"].GetValueAsUInt());
        info.ramp = record["ramp"].GetValueAsBool();
        info.tollRoad = record["tollRoad"].GetValueAsBool();
        info.highway = record["highway"].GetValueAsBool();
        info.ferry = record["ferry"].GetValueAsBool();
        info.walkway = record["walkway"].GetValueAsBool();
        info.unpaved = record["unpaved"].GetValueAsBool();
        info.bestCost = record["bestCost"].GetValueAsDouble();
        info.bestPriority = record["bestPriority"].GetValueAsDouble();
        ReadVisits(record, "previousNodesLog", info.previousNodesLog);
        // The links are read back as stored, so PostprocessEntries is not needed after reading;
        // running it would append them a second time.
        ReadVisits(record, "nextNodesLog", info.nextNodesLog);
        for (const auto& message : record["costFunctionLog"].GetArray())
        {
            info.costFunctionLog.push_back((*message)["message"].GetValueAsString());
        }
        // Inserted only when all fields are read, so an entry that throws halfway is not stored.
        // The tree places a record by its toPosition, which must be set by now.
        AddOrModifyExtendedInfo(info);
    }
}
}  // namespace RouteCompute
