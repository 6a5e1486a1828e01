/*
 * Writes a settings record into flat JSON and rebuilds one from it. Writing is a single
 * synchronous pass. Reading starts from a copy of the defaults, lays the scalars, tables, country
 * avoids, alternative choices and turn preference over it on the calling thread, and leaves the
 * avoided roads to asynchronous look-ups. The record under construction sits in a shared object
 * that the look-up continuations keep alive and fill under its mutex; it is handed out once the
 * road entries have completed without failure. Keys and array layouts have to change in the writer
 * and the reader together.
 */
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"

#include "Routing/Source/Routing/Common/MapAccess/RoadGraphElement.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/Codes/PackedIso.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "Root/Source/Json/JSONObject.h"
#include "Root/Source/Log/Log.h"

#include <mutex>
#include <stdexcept>

namespace Routing
{
namespace
{
constexpr const char* kInvalidRoadMessage = "Compute settings recovery: recovering from invalid data!";

// An index read from the document that must address one of count slots.
size_t CheckedIndex(Root::JSONObject& entry, size_t count)
{
    const int index = entry["ID"].GetValueAsInt();
    // With a count of 16, ID 15 passes while -1 and 16 throw. The exception ends the whole read,
    // since DeserializeFromJson turns it into a failed future, so a bad index never reaches an
    // array.
    if (index < 0 || size_t(index) >= count)
    {
        throw std::out_of_range("routing settings: ID " + std::to_string(index) + " out of range");
    }
    return size_t(index);
}

// Enumerations go out as their numbers, so renumbering an enumerator changes the meaning of
// documents already written. Each key has its counterpart in ReadScalars; a key renamed on one
// side only would lose its value without an error.
void WriteScalars(const CRoutingSettings& s, Root::JSONObject& json)
{
    json["debugMode"] = static_cast<int>(s.m_eDebugMode);
    json["routeComputeType"] = static_cast<int>(s.m_eRouteComputeType);
    json["vehicle"] = static_cast<int>(s.m_eVehicle);
    json["service"] = static_cast<int>(s.m_eService);
    json["fuelType"] = static_cast<int>(s.m_eFuelType);
    json["NAPSetup"] = static_cast<int>(s.m_eNAPSetup);
    json["NAPStrategy"] = static_cast<int>(s.m_eNAPStrategy);
    json["tunnelCategory"] = static_cast<int>(s.m_bTunnelCategory);
    json["recomputeDistance"] = s.m_nRecomputeDistance;
    json["loadRestrictions"] = s.m_dwLoadRestrictions;
    json["trailersCount"] = s.m_dwTrailers;
    json["trailersAxles"] = s.m_dwTrailerAxles;
    json["vehicleAxles"] = s.m_dwVehicleAxles;
    json["maxUTurnLength"] = s.m_dwMaxUTurnLength;
    json["vehicleMaxSpeed"] = static_cast<int>(s.m_cbVehicleMaxSpeed);
    json["isTruckInMap"] = s.m_bTruckInMap;
    json["shouldAvoidParkways"] = s.m_bAvoidParkways;
    json["shouldArriveOnTargetSide"] = s.m_bArriveInDrivingSide;
    json["shouldGenerateExtendedInfo"] = s.m_GenerateExtendedInfo;
    json["isNAPEnabled"] = s.m_EnableNAP;
    json["shouldComputeAlternatives"] = s.m_bComputeAlternatives;
    json["shouldAvoidTollRoads"] = s.m_bAvoidTollRoads;
    json["shouldAvoidMotorways"] = s.m_bAvoidMotorways;
    json["shouldAvoidSpecialAreas"] = s.m_bAvoidSpecialArea;
    json["shouldAvoidUnpavedRoads"] = s.m_bAvoidUnPavedRoads;
    json["shouldAvoidFerries"] = s.m_bAvoidFerries;
    json["shouldUseSpeedProfiles"] = s.m_bUseSpeedProfiles;
    json["canUseTraffic"] = s.m_bCanUseTraffic;
}

// A missing key reads as 0 or false: the default is not kept.
void ReadScalars(Root::JSONObject& json, CRoutingSettings& s)
{
    // shouldArriveOnTargetSide, isNAPEnabled and canUseTraffic are true in a plain record, yet a
    // document without them turns all three off.
    const auto integer = [&json](const char* key) { return json[key].GetValueAsInt(); };
    const auto flag = [&json](const char* key) { return json[key].GetValueAsBool(); };
    s.m_eDebugMode = static_cast<EDebugRouting>(integer("debugMode"));
    s.m_eRouteComputeType = static_cast<ERouteComputeType>(integer("routeComputeType"));
    s.m_eVehicle = static_cast<ERouteVehicle>(integer("vehicle"));
    s.m_eService = static_cast<ERouteService>(integer("service"));
    s.m_eFuelType = static_cast<EFuelTypes>(integer("fuelType"));
    s.m_eNAPSetup = static_cast<ENearestAccessiblePointSetup>(integer("NAPSetup"));
    s.m_eNAPStrategy = static_cast<ENearestAccessiblePointStrategy>(integer("NAPStrategy"));
    s.m_bTunnelCategory = static_cast<ETunnelType>(integer("tunnelCategory"));
    s.m_nRecomputeDistance = static_cast<uint32_t>(integer("recomputeDistance"));
    s.m_dwLoadRestrictions = static_cast<uint32_t>(integer("loadRestrictions"));
    s.m_dwTrailers = static_cast<uint32_t>(integer("trailersCount"));
    s.m_dwTrailerAxles = static_cast<uint32_t>(integer("trailersAxles"));
    s.m_dwVehicleAxles = static_cast<uint32_t>(integer("vehicleAxles"));
    s.m_dwMaxUTurnLength = static_cast<uint32_t>(integer("maxUTurnLength"));
    // The cast keeps the low eight bits: 130 stays 130, while 300 would become 44.
    s.m_cbVehicleMaxSpeed = static_cast<uint8_t>(integer("vehicleMaxSpeed"));
    s.m_bTruckInMap = flag("isTruckInMap");
    s.m_bAvoidParkways = flag("shouldAvoidParkways");
    s.m_bArriveInDrivingSide = flag("shouldArriveOnTargetSide");
    s.m_GenerateExtendedInfo = flag("shouldGenerateExtendedInfo");
    s.m_EnableNAP = flag("isNAPEnabled");
    s.m_bComputeAlternatives = flag("shouldComputeAlternatives");
    s.m_bAvoidTollRoads = flag("shouldAvoidTollRoads");
    s.m_bAvoidMotorways = flag("shouldAvoidMotorways");
    s.m_bAvoidSpecialArea = flag("shouldAvoidSpecialAreas");
    s.m_bAvoidUnPavedRoads = flag("shouldAvoidUnpavedRoads");
    s.m_bAvoidFerries = flag("shouldAvoidFerries");
    s.m_bUseSpeedProfiles = flag("shouldUseSpeedProfiles");
    s.m_bCanUseTraffic = flag("canUseTraffic");
}

// Both tables are sparse: a listed slot is overwritten, an unlisted one keeps what the copied
// defaults gave it. Entries are placed by ID and not by position, so they may come in any order,
// and the later of two entries with the same ID wins.
void ReadTables(Root::JSONObject& json, CRoutingSettings& s)
{
    if (const Root::JSONObject* restrictions = json.GetNode("dimensionalRestrictions"))
    {
        for (const auto& entry : restrictions->GetArray())
        {
            s.m_arrDimensionalRestrictions[CheckedIndex(*entry, CRoutingSettings::kDimensionKinds)] =
                static_cast<uint32_t>((*entry)["value"].GetValueAsInt());
        }
    }
    if (const Root::JSONObject* parameters = json.GetNode("truckParameters"))
    {
        for (const auto& entry : parameters->GetArray())
        {
            s.m_lpTruckParams[CheckedIndex(*entry, CRoutingSettings::kTruckParameters)] =
                (*entry)["value"].GetValueAsDouble();
        }
    }
}

// A country that already has flags, from the defaults or an earlier entry, keeps them.
void ReadCountryAvoids(Root::JSONObject& json, CRoutingSettings& s)
{
    const Root::JSONObject* countries = json.GetNode("countryAvoids");
    if (countries == nullptr)
    {
        return;
    }
    for (const auto& entry : countries->GetArray())
    {
        const Library::CIso iso = Library::IsoFromPacked(static_cast<uint32_t>((*entry)["iso"].GetValueAsInt()));
        std::unordered_set<CAvoids::ECountryAvoid> flags;
        for (const auto& flag : (*entry)["isoAvoids"].GetArray())
        {
            flags.insert(static_cast<CAvoids::ECountryAvoid>((*flag)["countryAvoid"].GetValueAsInt()));
        }
        // try_emplace does nothing for a country already present. Two entries for one new country
        // with the flags {1} and {2} therefore leave {1}; the sets are not merged.
        s.m_mapCountryAvoids.try_emplace(iso, std::move(flags));
    }
}

// Rebuilds a serialized road id byte by byte. The buffer has as many bytes as the array has
// entries, so the IDs must run from 0 to that count less one: entries with the IDs 2, 0 and 1 fill
// three bytes whatever their order, while an ID of 3 among three entries throws.
MapReader::CObjectId ReadRoadId(Root::JSONObject& road)
{
    const auto& bytes = road["elementIDData"].GetArray();
    std::vector<uint8_t> data(bytes.size(), 0);
    for (const auto& byte : bytes)
    {
        data[CheckedIndex(*byte, data.size())] = static_cast<uint8_t>((*byte)["dataPart"].GetValueAsUInt());
    }
    return MapReader::CObjectId::Deserialize(MapReader::CObjectId::CStream(std::move(data)));
}

// The record under construction and the lock of the road look-ups that complete on the reader's threads.
struct SettingsUnderConstruction
{
    // Default construction makes this a copy of the process-wide defaults, which the readers then
    // overlay.
    CRoutingSettings settings;
    // Guards m_mapRoadAvoids only. The other fields are written by the calling thread before the
    // first look-up starts and need no lock.
    std::mutex roadsMutex;
};

// One road-avoid entry: its roads looked up in the loaded maps and filed under their own maps.
Library::CFuture<Library::CVoid> ReadRoadAvoidEntry(Root::JSONObject& entry, MapReader::ISDKMapReader& maps,
                                                    const std::shared_ptr<SettingsUnderConstruction>& building)
{
    std::vector<Library::CFuture<std::shared_ptr<MapReader::IRoadSimple>>> lookups;
    for (const auto& road : entry["isoRoads"].GetArray())
    {
        // The look-ups of an entry are all started before their results are awaited, so they can
        // overlap. The id is decoded here on the calling thread, and a malformed one throws
        // straight to the catch block in DeserializeFromJson.
        lookups.push_back(maps.GetSimpleRoad(ReadRoadId(*road)));
    }
    return Library::WhenAll(lookups.begin(), lookups.end())
        .Then(
            [building](auto all)
            {
                for (auto& lookup : all.GetValue())
                {
                    const std::shared_ptr<MapReader::IRoadSimple> road = lookup.GetValue();
                    // A look-up may succeed and still yield no road. Treating that as a failure
                    // fails this entry and with it the whole read, instead of delivering a record
                    // that lacks an avoid the document asked for.
                    if (!road)
                    {
                        MORVA_LOG(Error) << kInvalidRoadMessage;
                        throw std::runtime_error(kInvalidRoadMessage);
                    }
                    // Continuations of different entries can run at the same time and may add to
                    // the same country, so both the map and its vectors need the lock.
                    const std::lock_guard<std::mutex> lock(building->roadsMutex);
                    // The road's own country is the key; the "iso" stored beside the entry is not
                    // consulted. Roads of one entry keep their document order, but between entries
                    // the order depends on which look-ups complete first.
                    building->settings.m_mapRoadAvoids[road->GetIso()].push_back(
                        RouteCompute::GraphElementOfRoad(*road));
                }
            },
            Library::InlineExecutor());
}
}  // namespace

// The country, road and choice containers are unordered, so equal records may list their entries
// in different orders and documents should not be compared as text. Lists are built by appending,
// so json should not already hold these arrays.
void CRoutingSettings::SerializeToJson(Root::JSONObject& json) const
{
    WriteScalars(*this, json);
    for (size_t kind = 0; kind < kDimensionKinds; ++kind)
    {
        // Zero slots are left out and the ID carries the position: 2500 in slot 3 and 4000 in slot
        // 12 give two entries, with the IDs 3 and 12. If all slots are 0 the key is not created,
        // which ReadTables accepts.
        if (m_arrDimensionalRestrictions[kind] != 0)
        {
            Root::JSONObject entry;
            entry["ID"] = static_cast<int>(kind);
            entry["value"] = m_arrDimensionalRestrictions[kind];
            json["dimensionalRestrictions"].AddToArray(entry);
        }
    }
    for (size_t band = 0; band < kTruckParameters; ++band)
    {
        // The exact comparison is enough here, as it only drops untouched or zero bands; even a
        // tiny non-zero value is written.
        if (m_lpTruckParams[band] != 0.0)
        {
            Root::JSONObject entry;
            entry["ID"] = static_cast<int>(band);
            entry["value"] = m_lpTruckParams[band];
            json["truckParameters"].AddToArray(entry);
        }
    }
    for (const auto& [iso, flags] : m_mapCountryAvoids)
    {
        Root::JSONObject entry;
        entry["iso"] = iso.GetPacked();
        for (const CAvoids::ECountryAvoid flag : flags)
        {
            Root::JSONObject avoid;
            avoid["countryAvoid"] = static_cast<int>(flag);
            entry["isoAvoids"].AddToArray(avoid);
        }
        json["countryAvoids"].AddToArray(entry);
    }
    for (const auto& [iso, elements] : m_mapRoadAvoids)
    {
        Root::JSONObject entry;
        entry["iso"] = iso.GetPacked();
        for (const CGraphElement& element : elements)
        {
            Root::JSONObject road;
            // Only the road id is stored, not the graph element. Reading looks the road up again
            // and makes a new element from it, so the maps available then must contain that road.
            const MapReader::CObjectId::CStream stream = element.GetEndRoadId().Serialize();
            const std::vector<uint8_t>& bytes = stream.GetBytes();
            for (size_t i = 0; i < bytes.size(); ++i)
            {
                Root::JSONObject byte;
                // The position travels with each byte because ReadRoadId places by it: the bytes 7
                // and 9 become ID 0 with dataPart 7 and ID 1 with dataPart 9.
                byte["ID"] = static_cast<int>(i);
                byte["dataPart"] = static_cast<int>(bytes[i]);
                road["elementIDData"].AddToArray(byte);
            }
            entry["isoRoads"].AddToArray(road);
        }
        json["roadAvoids"].AddToArray(entry);
    }
    for (const ERouteAlternativeType choice : m_setAlternativeChoices)
    {
        Root::JSONObject entry;
        entry["alternativeChoice"] = static_cast<int>(choice);
        json["alternativeChoices"].AddToArray(entry);
    }
    m_turnPreference.SerializeToJson(json);
}

// The document is read completely before this returns, and the continuations capture only
// building, so json need not outlive the call. Road avoids are read last because their
// continuations may already run on other threads while this one goes on.
Library::CFuture<CRoutingSettings> CRoutingSettings::DeserializeFromJson(Root::JSONObject& json,
                                                                         MapReader::ISDKMapReader& maps)
{
    std::vector<Library::CFuture<Library::CVoid>> roadEntries;
    const auto building = std::make_shared<SettingsUnderConstruction>();
    try
    {
        CRoutingSettings& settings = building->settings;
        ReadScalars(json, settings);
        ReadTables(json, settings);
        ReadCountryAvoids(json, settings);
        if (const Root::JSONObject* choices = json.GetNode("alternativeChoices"))
        {
            for (const auto& entry : choices->GetArray())
            {
                // Choices join those copied from the defaults, and repeated ones collapse in the
                // set.
                settings.m_setAlternativeChoices.insert(
                    static_cast<ERouteAlternativeType>((*entry)["alternativeChoice"].GetValueAsInt()));
            }
        }
        // Replaces the preference of the defaults as a whole. If one of its keys is missing the
        // built-in preference takes its place and the read carries on.
        settings.m_turnPreference = CRoutingTurnPreference::DeserializeFromJson(json);
        if (const Root::JSONObject* roads = json.GetNode("roadAvoids"))
        {
            for (const auto& entry : roads->GetArray())
            {
                roadEntries.push_back(ReadRoadAvoidEntry(*entry, maps, building));
            }
        }
    }
    catch (...)
    {
        // Callers meet parse errors and failed roads in the same way, through the future. Look-ups
        // started before the error may still write into building, which their captures keep alive.
        return Library::MakeExceptionalFuture<CRoutingSettings>(std::current_exception());
    }
    return Library::WhenAll(roadEntries.begin(), roadEntries.end())
        .Then(
            [building](auto all)
            {
                for (auto& entry : all.GetValue())
                {
                    // The entries carry no value, so their state has to be asked for; without this
                    // a failed look-up would go unnoticed and the record would be delivered with
                    // roads missing.
                    entry.CheckFutureState();
                }
                // No lock is taken because the entries have completed and no writer is left. The
                // move empties the shared record, so this must stay its last use.
                return std::move(building->settings);
            },
            Library::InlineExecutor());
}
}  // namespace Routing
