/*
 * Turns a TMC message into a traffic entry on the map's roads. Decode first looks for an entry
 * held under the same composite id and tile: that one is refreshed or made invalid without a map
 * read. Otherwise the event table fills a new entry, and continuations carry it through Locate
 * (roads, polyline, offsets), GetLocationText (name) and last the delay and jam factor.
 * HandleTmcPath stands beside this path and turns a message that extends over several locations
 * into one message for each further location.
 */
#include "Traffic/Source/Tmc/TmcProcessor.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "Root/Source/Log/Log.h"
#include "Traffic/Source/Struct/DelayAndJamFactor.h"
#include "Traffic/Source/Struct/TmcMessageParser.h"
#include "Traffic/Source/Struct/TrafficTile.h"

namespace TmcProcessor
{
namespace
{
// A newer message for a location that has an entry: a copy with the message's values replaces it.
EntryPtr Refresh(const Traffic::TrafficServices& services, Traffic::CTrafficEntry& existing,
                 const Traffic::CTmcMessage& message)
{
    auto copy = RefreshedCopy(services.events, existing, message.m_nEventCode, message.m_dDelay, message.m_eJamFactor,
                              kNoSpeed);
    // Without a copy the held entry stays valid; it is given up only once its replacement exists.
    if (!copy)
        return nullptr;
    existing.SetValid(false);
    // The flow flag is not among the values passed to RefreshedCopy, so it is set on the copy
    // here.
    copy->m_bFlow = message.m_bFlow;
    return copy;
}

// Names the entry after its roads from the given one on, one name read at a time.
Library::CFuture<EntryPtr> NameFrom(const Traffic::TrafficServices& services, const EntryPtr& entry,
                                    std::shared_ptr<std::vector<std::shared_ptr<MapReader::IRoadExtended>>> roads,
                                    size_t index)
{
    // Null roads are passed over, so the road read below is there; the index may reach the end in
    // doing so.
    while (index < roads->size() && !(*roads)[index])
        ++index;
    // No road had a name: the entry goes on with an empty text, which is not a failure.
    if (index == roads->size())
        return Library::MakeReadyFuture(entry);
    // A failed name read becomes a null name and is handled like a road without one, so it costs
    // the entry neither its geometry nor the names of later roads.
    return (*roads)[index]
        ->GetName(MapReader::IName::StreetName)
        .OnFailure([](std::exception_ptr) { return MapReader::IName::Ptr(); }, Library::InlineExecutor())
        .Then(
            "TMC location text",
            [services, entry, roads, index](Library::CFuture<MapReader::IName::Ptr> name)
            {
                const MapReader::IName::Ptr value = name.GetValue();
                std::string text = value ? std::string(value->ToString().GetBuffer()) : std::string();
                // The search resumes after the two spaces just put in: in "A1|E40" the bar at 2
                // gives "A1  E40" and the search goes on at 4, the "E".
                for (size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', bar + 2))
                    text.replace(bar, 1, "  ");
                // The next road is read only now that this one gave no text; the future returned
                // here takes the place of this step's result.
                if (text.empty())
                    return NameFrom(services, entry, roads, index + 1);
                entry->m_strLocationText = Root::CString(text);
                return Library::MakeReadyFuture(entry);
            },
            services.trafficPool);
}

// The new entry, once the location's roads are read.
void Locate(const EntryPtr& entry, const Traffic::CTmcMessage& message, MapReader::CTmcRoads roads)
{
    entry->m_rcBoundary = roads.m_rcBounds;
    entry->m_vecPolyline = std::move(roads.m_vecPoints);
    // Only logged: the entry is still completed and handed on, without roads.
    if (roads.m_vecRoads.empty())
        MORVA_LOG(Error) << "Unknown TMC location code: " << entry->m_nId;
    // The roads must be joined before the offsets are applied, as these are cut from the ends of
    // the finished chain.
    ConnectRoads(entry, roads.m_vecRoads);
    ApplyOffsets(entry, message);
}
}  // namespace

Library::CFuture<EntryPtr> Decode(const Traffic::TrafficServices& services, const MessagePtr& message)
{
    const uint32_t id = Traffic::CTmcMessageParser::MakeCompositeId(*message);
    if (const EntryPtr existing = services.entries.GetEntry(id, message->GetTileId(), true))
    {
        // The same location with the same offsets covers the same stretch, so the geometry held
        // can stay and no map read is needed.
        if (existing->m_nStartOffset == message->m_nStartOffset && existing->m_nEndOffset == message->m_nEndOffset)
            return Library::MakeReadyFuture(Refresh(services, *existing, *message));
        // With other offsets the old geometry no longer fits. The entry is withdrawn and this
        // message yields no new one.
        existing->SetValid(false);
        return Library::MakeReadyFuture(EntryPtr());
    }
    auto entry = std::make_shared<Traffic::CTrafficEntry>();
    entry->m_nId = id;
    // Asked before the map, so a message the event table does not know costs no map read.
    if (!services.events.ParseTmcEntry(entry, message))
        return Library::MakeReadyFuture(EntryPtr());
    entry->m_nExtent = 1;
    entry->SetValid(true);
    // The country comes from the entry, which ParseTmcEntry has had to fill by now, so this cannot
    // move above that call.
    const MapReader::CObjectId roadId = services.reader.RoadIdFromTmc(entry->m_iso, id);
    return services.reader.GetRoadsForTmcFast(roadId)
        .Then(
            "TMC location roads",
            [services, entry, message](Library::CFuture<MapReader::CTmcRoads> roads)
            {
                Locate(entry, *message, roads.GetValue());
                return GetLocationText(services, entry);
            },
            services.trafficPool)
        .Then(
            [](Library::CFuture<EntryPtr> named)
            {
                EntryPtr entry = named.GetValue();
                // Done last, when the roads are joined and the offsets cut, so that it works on
                // the entry's final geometry.
                CalculateDelayAndJamFactor(entry, kNoSpeed);
                return entry;
            },
            Library::InlineExecutor());
}

Library::CFuture<std::vector<MessagePtr>> HandleTmcPath(const Traffic::TrafficServices& services,
                                                        const MessagePtr& message)
{
    const uint32_t id = Traffic::CTmcMessageParser::MakeCompositeId(*message);
    const MapReader::CObjectId roadId = services.reader.RoadIdFromTmc(message->GetIso(), id);
    return services.reader.GetTmcPathIds(roadId, message->m_nExtent)
        .Then(
            "TMC path",
            [message](Library::CFuture<std::vector<uint32_t>> answer)
            {
                const std::vector<uint32_t> ids = answer.GetValue();
                std::vector<MessagePtr> messages;
                // The first id is skipped, as only further locations are wanted: ids 10, 11, 12
                // give messages for 11 and 12, and no id or a single one gives an empty list.
                for (size_t i = 1; i < ids.size(); ++i)
                {
                    // A copy for each location keeps the event's values and leaves the shared
                    // original untouched.
                    auto next = std::make_shared<Traffic::CTmcMessage>(*message);
                    next->m_nExtent = 1;
                    // The offsets belong to the original message's stretch; kept here, they would
                    // trim every further location as well.
                    next->m_nStartOffset = 0;
                    next->m_nEndOffset = 0;
                    Traffic::CTmcMessageParser::SetLocation(*next, ids[i]);
                    messages.push_back(std::move(next));
                }
                return messages;
            },
            services.trafficPool);
}

Library::CFuture<EntryPtr> GetLocationText(const Traffic::TrafficServices& services, const EntryPtr& entry)
{
    if (entry->m_lstRoads.empty() || !entry->m_strLocationText.IsEmpty())
        return Library::MakeReadyFuture(entry);
    // The continuations share this copy of the list, so their index stays right whatever happens
    // to the entry's own list meanwhile.
    auto roads = std::make_shared<std::vector<std::shared_ptr<MapReader::IRoadExtended>>>(entry->m_lstRoads.begin(),
                                                                                          entry->m_lstRoads.end());
    return NameFrom(services, entry, std::move(roads), 0);
}
}  // namespace TmcProcessor
