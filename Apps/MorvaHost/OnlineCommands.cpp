/*
 * Five commands share one shape here: start an engine context, bring a COnlineHost up on it, load
 * a service's settings, point their URLs at the given server, ask, wait a bounded time and print
 * the answer. The engine is made before the online host, so it also outlives it, as the host's
 * destructor still runs work on the engine. The cameras and incidents commands differ only in how
 * they choose the area, and both end in AreaCameras. Failed requests are printed and give false,
 * while a word that is no position is thrown as std::invalid_argument. OnlineWordsError is meant
 * to run before the words are counted or used.
 */
#include "MorvaHost/OnlineCommands.h"

#include "MorvaHost/CommandClock.h"
#include "MorvaHost/OnlineHost.h"
#include "MorvaHost/SearchCommands.h"
#include "MorvaHost/SearchSession.h"
#include "MorvaHost/TakeInTime.h"
#include "MorvaHost/Words/ArgumentWords.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "OnlineServices/OnlineFuelPrices/Source/FuelPricesImpl/CSDKOnlineFuelPrices.h"
#include "OnlineServices/OnlineIncidents/Source/IncidentsImpl/CSDKOnlineIncidents.h"
#include "OnlineServices/OnlineParking/Source/ParkingImpl/CSDKOnlineParking.h"
#include "OnlineServices/OnlineSearch/Source/Search/Morva/MorvaSearch/CSDKOnlineSearchMorva.h"

#include "Search/Source/Search/Geocoder/CMapSearchResult.h"
#include "Search/Source/Search/Geocoder/CSearchRequest.h"

#include "Library/Source/Http/HttpRequest/UrlForLog.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace MorvaHost
{
namespace
{
constexpr const char* kOnlineUsage =
    "online search \"TEXT\" --server URL | online parking \"LAT, LON\" --server URL | online fuel "
    "\"LAT, LON[; LAT, LON...]\" --server URL | online cameras --server URL | online incidents \"LAT, LON\" "
    "--server URL";
// In the parking service's unit.
constexpr unsigned int kParkingRadius = 500;
// In the fuel-prices service's unit, and the most stations it answers.
constexpr unsigned int kFuelRadius = 5000;
constexpr unsigned int kFuelLimit = 10;
// The incidents service's area around a vehicle: 0.3 degree on each side, in 1e-5 degree units.
constexpr int32_t kIncidentsMargin = 30000;

// The positions of a word "LAT, LON", or of a route "LAT, LON; LAT, LON; ...", in the engine's 1e-5 degree units;
// empty when a part is no position.
std::vector<Library::LONGPOSITION> PositionsOfWord(const std::string& word)
{
    std::vector<Library::LONGPOSITION> positions;
    // The bound is <= so that an empty last part is still examined: an empty word, or the end of
    // "48.1, 17.1;", gets a pass of its own and is refused. After a proper last part, start is
    // size() + 1 and the loop ends.
    for (size_t start = 0; start <= word.size();)
    {
        // The last part has no ';' after it, so find gives npos and min turns that into the end of
        // the word.
        const size_t end = std::min(word.find(';', start), word.size());
        // The search for a non-blank does not stop at the part's end. In a blank part it lands on
        // the ';' itself, further on, or on npos, and first >= end catches each of these.
        const size_t first = word.find_first_not_of(' ', start);
        double latitude = 0;
        double longitude = 0;
        if (first >= end || !ReadDegreesWord(word.substr(first, end - first), 90, latitude, longitude))
            return {};
        // The longitude goes first, as x. Rounding matters because the product can fall just under
        // the whole number, and a plain cast would then lose a unit: "48.14816, 17.10674" becomes
        // x 1710674, y 4814816.
        positions.emplace_back(static_cast<int32_t>(std::lround(longitude * 100000)),
                               static_cast<int32_t>(std::lround(latitude * 100000)));
        start = end + 1;
    }
    return positions;
}

// The one position of the word; throws std::invalid_argument for a word that is none.
Library::LONGPOSITION PositionOfWord(const std::string& word)
{
    const std::vector<Library::LONGPOSITION> positions = PositionsOfWord(word);
    // A route of two or more positions is refused here as well, not cut down to its first point.
    if (positions.size() != 1)
        throw std::invalid_argument("not a position: " + word);
    return positions.front();
}

const char* FuelKindName(Online::CFuelPrice::EFuelType kind)
{
    switch (kind)
    {
    case Online::CFuelPrice::Petrol:
        return "petrol";
    case Online::CFuelPrice::Diesel:
        return "diesel";
    case Online::CFuelPrice::Cng:
        return "cng";
    case Online::CFuelPrice::Lpg:
        return "lpg";
    }
    // The switch has no default; a value outside the four kinds ends here, so a station with such
    // a price is still printed.
    return "unknown";
}

// The text a failed search prints. The enumerators OnlineError4 and OnlineError5 do not tell their
// meaning by name, so the mapping to words is kept in this one place. OnlineSearch asks only for
// states other than Success.
const char* StateReason(Search::ESearchResultState state)
{
    switch (state)
    {
    case Search::Success:
        return "success";
    case Search::Error:
        return "the request failed (the server's error, or no answer)";
    case Search::NotAvailable:
        return "no network";
    case Search::Cancelled:
        return "the search was cancelled";
    case Search::OnlineError4:
        return "the reply is no valid JSON";
    case Search::OnlineError5:
        return "the request timed out";
    }
    return "an unknown state";
}

// The message of a failed future: the reason the exception carries.
std::string FailureText(const std::exception_ptr& failure)
{
    // An exception_ptr can be read only by rethrowing it. It must not be null, which the caller
    // ensures by testing HasException first. The text is copied into the returned string while the
    // exception is still held.
    try
    {
        std::rethrow_exception(failure);
    }
    catch (const std::exception& exception)
    {
        return exception.what();
    }
    catch (...)
    {
        return "an unknown failure";
    }
}

// Asks the incidents service at the server for the mobile speed cameras of the area and prints them, or why the
// request failed; the command's name heads what it prints.
bool AreaCameras(const Context::CEngineContext& engine, const Library::LONGRECT& area, const std::string& server,
                 const char* command)
{
    const COnlineHost online(engine);
    Online::CIncidentsSettings settings = Online::CIncidentsSettings::Load();
    settings.m_strDownloadIncidentsUrl = server.c_str();
    // No vehicle: the command asks for one area and refreshes nothing.
    Online::IncidentsServices::LocationSignal noLocations;
    // The position callback gives a default position, as there is no vehicle to follow. The signal
    // is a local declared before the service, so it is still there when the service is released.
    Online::IncidentsServices services{engine.Dispatcher(), engine.Timer(), noLocations,
                                       [] { return Library::LONGPOSITION(); }};
    std::shared_ptr<Online::CSDKOnlineIncidents> service;
    // The service is made and released on the engine through OnEngine. The lambda captures locals
    // by reference and the next statements use the pointer, so this relies on OnEngine returning
    // only after the lambda has run.
    engine.OnEngine([&] { service = std::make_shared<Online::CSDKOnlineIncidents>(services, settings); });
    std::printf("online %s: %.6f, %.6f to %.6f, %.6f at %s\n", command, area.lBottom / 100000.0, area.lLeft / 100000.0,
                area.lTop / 100000.0, area.lRight / 100000.0, Library::UrlForLog(server.c_str()).GetBuffer());
    Library::CFuture<Online::CSDKOnlineIncidents::Cameras> cameras = service->DownloadIncidents(area);
    // The wait goes through CommandClock and ends after 30 seconds at the latest. Without an
    // answer the future is not read at all, since neither its exception nor its value can be
    // relied on yet.
    const bool bAnswered = CommandClock::Await(cameras, std::chrono::seconds(30));
    // Released before the outcome is examined, so that the three ways out below need no clean-up
    // of their own.
    engine.OnEngine([&] { service.reset(); });
    if (!bAnswered)
    {
        std::printf("the cameras download failed: the incidents service gave no answer within 30 s\n");
        return false;
    }
    // The exception is tested before GetValue is called, so a failed download becomes a printed
    // reason and a false result.
    if (cameras.HasException())
    {
        std::printf("the cameras download failed: %s\n", FailureText(cameras.GetException()).c_str());
        return false;
    }
    const Online::CSDKOnlineIncidents::Cameras answered = cameras.GetValue();
    std::printf("cameras: %zu\n", answered.size());
    for (const MapReader::CSpeedCamera& camera : answered)
    {
        // Latitude is printed first, from lY, then longitude from lX; dividing by 100000.0 turns
        // the engine's units back into degrees, so 4814816 prints as 48.148160.
        std::printf("  %d at %.6f, %.6f: type %d, %d km/h, heading %.0f, pair %s\n", camera.GetCameraId(),
                    camera.GetPosition().lY / 100000.0, camera.GetPosition().lX / 100000.0,
                    static_cast<int>(camera.GetType()), camera.GetSpeedLimit(), camera.GetHeading().Get(),
                    camera.GetPairObjectId().Dump().GetBuffer());
    }
    return true;
}
}  // namespace

std::string OnlineWordsError(const std::vector<std::string>& words)
{
    // The size test stands first in each condition, so a short list is never indexed past its end.
    // Sizes are compared with >=, as words after the command's own are not this function's
    // concern. The cameras command takes no text, which puts its --server at index 1 and not 2.
    const bool bCameras = words.size() >= 3 && words[0] == "cameras" && words[1] == "--server" && !words[2].empty();
    const bool bPosition =
        words.size() >= 1 && (words[0] == "parking" || words[0] == "fuel" || words[0] == "incidents");
    const bool bTextAndServer = words.size() >= 4 && (words[0] == "search" || bPosition) && !words[1].empty() &&
                                words[2] == "--server" && !words[3].empty();
    if (!bCameras && !bTextAndServer)
        return "online needs its words: " + std::string(kOnlineUsage);
    // Past the shape test, so words[1] exists. For cameras it is "--server", but neither position
    // test applies to that command.
    if ((words[0] == "parking" || words[0] == "incidents") && PositionsOfWord(words[1]).size() != 1)
        return "online " + words[0] + " needs a position \"LAT, LON\" in degrees, not \"" + words[1] + "\"";
    // One or more positions will do for fuel. A single bad part empties the whole list, so "48.1,
    // 17.1; x" is refused and not shortened.
    if (words[0] == "fuel" && PositionsOfWord(words[1]).empty())
        return "online fuel needs a position \"LAT, LON\" or a route \"LAT, LON; LAT, LON\" in degrees, not \"" +
               words[1] + "\"";
    return {};
}

size_t OnlineWordCount(const std::vector<std::string>& words)
{
    // Reads words[0] unchecked, so the list must have passed OnlineWordsError. The 3 stands for
    // cameras, --server and the URL; the other commands have a text or position as well.
    return words[0] == "cameras" ? 3 : 4;
}

bool OnlineSearch(const std::string& text, const std::string& server)
{
    const Context::CEngineContext engine({.modules = {}});
    const COnlineHost online(engine);
    Online::COnlineSearchSettings settings = Online::COnlineSearchSettings::Load();
    settings.m_strSearchUrl = (server + "/v0/api/autocomplete").c_str();
    settings.m_strDetailUrl = (server + "/v0/api/details").c_str();
    std::shared_ptr<Online::CSDKOnlineSearchMorva> service;
    engine.OnEngine([&] { service = std::make_shared<Online::CSDKOnlineSearchMorva>(engine.Dispatcher(), settings); });
    std::printf("online search: \"%s\" at %s\n", text.c_str(), Library::UrlForLog(server.c_str()).GetBuffer());
    const Search::CGeocoderSearchResult answer =
        TakeInTime(service->Search(Search::CSearchRequest(text.c_str())), "the online search service");
    engine.OnEngine([&] { service.reset(); });
    // No results is still an answer: Success with an empty list prints "results: 0" and returns
    // true.
    if (answer.m_state != Search::Success)
    {
        std::printf("the online search failed: %s\n", StateReason(answer.m_state));
        return false;
    }
    std::printf("results: %zu\n", answer.m_results.size());
    for (const auto& result : answer.m_results)
    {
        // The kind is known only for results with an online id. The dynamic_cast gives null for
        // another id type, and for a missing id, and the kind is then printed as 0. The
        // static_cast is unchecked and takes each result to be a CMapSearchResult.
        const auto* id = dynamic_cast<const Search::COnlineSearchResultId*>(
            static_cast<const Search::CMapSearchResult&>(*result).m_id.get());
        std::printf("  %s (kind %u) at %.6f, %.6f\n", ResultLabel(*result).c_str(), id ? id->m_type : 0u,
                    result->m_position.lY / 100000.0, result->m_position.lX / 100000.0);
    }
    return true;
}

bool OnlineParking(const std::string& position, const std::string& server)
{
    // Read before the engine and the network start, so a bad position throws without the cost of
    // either.
    const Library::LONGPOSITION at = PositionOfWord(position);
    const Context::CEngineContext engine({.modules = {}});
    const COnlineHost online(engine);
    Online::COnlineParkingSettings settings = Online::COnlineParkingSettings::Load();
    settings.m_strSearchUrl = (server + "/api/Search").c_str();
    Online::CSDKOnlineParking parking(settings);
    std::printf("online parking: %s at %s\n", position.c_str(), Library::UrlForLog(server.c_str()).GetBuffer());

    const Online::ParkingTaskPtr task = parking.LoadParkingData(at, kParkingRadius);
    // The settings' time-out is the query's own; AwaitDirectQuery waits up to twice as long, so
    // 5000 ms there would mean at most 10 s here.
    const DirectQueryOutcome<Online::CParkingData> outcome =
        AwaitDirectQuery<Online::CParkingData>(engine, task, std::chrono::milliseconds(settings.m_nTimeoutMs));
    // Tested before the status, which holds only its default value when no completion came.
    if (!outcome.bCompleted)
    {
        std::printf("the parking query failed: no completion\n");
        return false;
    }
    const Library::AsyncTaskStatus& status = outcome.status;
    const std::vector<Online::CParkingData>& places = outcome.records;
    if (!status.IsSuccess())
    {
        std::printf("the parking query failed: status %u %s\n", static_cast<unsigned>(status.GetStatus()),
                    status.GetMessage().GetBuffer());
        return false;
    }
    std::printf("places: %zu\n", places.size());
    for (const Online::CParkingData& place : places)
        std::printf("  %s (kind %u) free %u (%d spaces) %s\n", place.m_strName.GetBuffer(),
                    static_cast<unsigned>(place.m_eType), static_cast<unsigned>(place.m_eFreeSpace),
                    place.m_nAvailableSpaces, place.m_strPrice.IsEmpty() ? "-" : place.m_strPrice.GetBuffer());
    return true;
}

bool OnlineFuel(const std::string& position, const std::string& server)
{
    const std::vector<Library::LONGPOSITION> points = PositionsOfWord(position);
    // OnlineWordsError refuses such a word too, but this function can be called without it, and
    // points.front() below needs at least one point.
    if (points.empty())
        throw std::invalid_argument("not a position nor a route: " + position);
    const Context::CEngineContext engine({.modules = {}});
    const COnlineHost online(engine);
    Online::COnlineFuelPricesSettings settings = Online::COnlineFuelPricesSettings::Load();
    settings.m_strAreaUrl = (server + "/api/FuelStation/Nearby").c_str();
    settings.m_strRouteUrl = (server + "/api/FuelStation/OnRoute").c_str();
    Online::CSDKOnlineFuelPrices fuel(settings);
    std::printf("online fuel: %s at %s\n", position.c_str(), Library::UrlForLog(server.c_str()).GetBuffer());

    // Along a route the service answers the station nearest to each point.
    const Online::FuelPricesTaskPtr task = points.size() == 1
                                               ? fuel.LoadFuelPrices(points.front(), kFuelRadius, kFuelLimit)
                                               : fuel.LoadFuelPrices(points, kFuelLimit);
    // Both forms of the query give the same kind of task, so waiting and printing do not depend on
    // which was chosen.
    const DirectQueryOutcome<Online::CPetrolStation> outcome =
        AwaitDirectQuery<Online::CPetrolStation>(engine, task, std::chrono::milliseconds(settings.m_nTimeoutMs));
    if (!outcome.bCompleted)
    {
        std::printf("the fuel-prices query failed: no completion\n");
        return false;
    }
    if (!outcome.status.IsSuccess())
    {
        std::printf("the fuel-prices query failed: status %u %s\n", static_cast<unsigned>(outcome.status.GetStatus()),
                    outcome.status.GetMessage().GetBuffer());
        return false;
    }
    std::printf("stations: %zu\n", outcome.records.size());
    for (const Online::CPetrolStation& station : outcome.records)
    {
        std::printf("  %s (%s) at %.5f, %.5f:", station.m_strName.GetBuffer(),
                    station.m_strBrand.IsEmpty() ? "-" : station.m_strBrand.GetBuffer(),
                    station.m_position.lY / 100000.0, station.m_position.lX / 100000.0);
        // The prices follow on the station's own line, each closed by ";", and the newline comes
        // after the last. A station without prices still gets its line.
        for (const Online::CFuelPrice& price : station.m_prices)
            std::printf(" %s %s %.3f %s;", FuelKindName(price.m_eFuelType), price.m_strFuelTypeName.GetBuffer(),
                        price.m_fPrice, price.m_strCurrency.GetBuffer());
        std::printf("\n");
    }
    return true;
}

bool OnlineCameras(const std::string& server)
{
    SearchSession session(std::vector<Context::EModule>{});
    // The area comes from the map, so without one there is nothing to ask for. This is settled
    // before AreaCameras brings the network up.
    if (!session.HasMaps())
    {
        std::printf("the cameras were not asked for: the data folder holds no map\n");
        return false;
    }
    return AreaCameras(session.Engine(), session.Rectangle(), server, "cameras");
}

bool OnlineIncidents(const std::string& position, const std::string& server)
{
    const Library::LONGPOSITION at = PositionOfWord(position);
    // The rectangle starts as the single point and grows by 30000 units on each side. For
    // "48.20849, 16.37208" it runs from 47.90849 to 48.50849 in latitude and from 16.07208 to
    // 16.67208 in longitude.
    Library::LONGRECT area(at.lX, at.lY, at.lX, at.lY);
    area.GrowBy(kIncidentsMargin, kIncidentsMargin);
    const Context::CEngineContext engine({.modules = {}});
    return AreaCameras(engine, area, server, "incidents");
}
}  // namespace MorvaHost
