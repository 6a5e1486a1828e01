#include "MorvaHost/OnlineCommands.h"

#include "MorvaHost/ArgumentWords.h"
#include "MorvaHost/CommandClock.h"
#include "MorvaHost/SearchCommands.h"
#include "MorvaHost/SearchSession.h"
#include "MorvaHost/TakeInTime.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "OnlineServices/OnlineIncidents/Source/IncidentsImpl/CSDKOnlineIncidents.h"
#include "OnlineServices/OnlineParking/Source/ParkingImpl/CSDKOnlineParking.h"
#include "OnlineServices/OnlineSearch/Source/Search/Morva/MorvaSearch/CSDKOnlineSearchMorva.h"
#include "OnlineServices/OnlineServices/Source/OnlineImpl.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/OnlineServiceLocator.h"

#include "Search/Source/Search/Geocoder/CMapSearchResult.h"
#include "Search/Source/Search/Geocoder/CSearchRequest.h"

#include "Library/Source/Http/HttpRequest/UrlForLog.h"
#include "PAL/Network/CLowNet.h"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace MorvaHost
{
namespace
{
constexpr const char* kOnlineUsage =
    "online search \"TEXT\" --server URL | online parking \"LAT, LON\" --server URL | online cameras --server URL";
// In the parking service's unit.
constexpr unsigned int kParkingRadius = 500;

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

// The network up and a connected session for as long as it lives.
class COnlineHost
{
public:
    explicit COnlineHost(const Context::CEngineContext& engine) : m_engine(engine)
    {
        CLowNet::NetLoad();
        if (!CLowNet::NetInitialize())
            throw std::runtime_error("no network interface is up");
        m_pSession = std::make_unique<Online::CSDKOnline>();
        Online::OnlineServiceLocator::Provide(*m_pSession);
        m_engine.OnEngine([this] { m_pSession->SetStatus(Online::ISDKOnline::Connected); });
    }
    ~COnlineHost()
    {
        Online::OnlineServiceLocator::Reset();
        m_engine.OnEngine([this] { m_pSession.reset(); });
        CLowNet::NetDeinitialize();
        CLowNet::NetUnload();
    }
    COnlineHost(const COnlineHost&) = delete;
    COnlineHost& operator=(const COnlineHost&) = delete;

private:
    const Context::CEngineContext& m_engine;
    std::unique_ptr<Online::CSDKOnline> m_pSession;
};
}  // namespace

std::string OnlineWordsError(const std::vector<std::string>& words)
{
    const bool bCameras = words.size() >= 3 && words[0] == "cameras" && words[1] == "--server" && !words[2].empty();
    const bool bTextAndServer = words.size() >= 4 && (words[0] == "search" || words[0] == "parking") &&
                                !words[1].empty() && words[2] == "--server" && !words[3].empty();
    if (!bCameras && !bTextAndServer)
        return "online needs its words: " + std::string(kOnlineUsage);
    double latitude = 0;
    double longitude = 0;
    if (words[0] == "parking" && !ReadDegreesWord(words[1], 90, latitude, longitude))
        return "online parking needs a position \"LAT, LON\" in degrees, not \"" + words[1] + "\"";
    return {};
}

size_t OnlineWordCount(const std::vector<std::string>& words)
{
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
    if (answer.m_state != Search::Success)
    {
        std::printf("the online search failed: %s\n", StateReason(answer.m_state));
        return false;
    }
    std::printf("results: %zu\n", answer.m_results.size());
    for (const auto& result : answer.m_results)
    {
        const auto* id = dynamic_cast<const Search::COnlineSearchResultId*>(
            static_cast<const Search::CMapSearchResult&>(*result).m_id.get());
        std::printf("  %s (kind %u) at %.6f, %.6f\n", ResultLabel(*result).c_str(), id ? id->m_type : 0u,
                    result->m_position.lY / 100000.0, result->m_position.lX / 100000.0);
    }
    return true;
}

bool OnlineParking(const std::string& position, const std::string& server)
{
    double latitude = 0;
    double longitude = 0;
    if (!ReadDegreesWord(position, 90, latitude, longitude))
        throw std::invalid_argument("not a position: " + position);
    const Context::CEngineContext engine({.modules = {}});
    const COnlineHost online(engine);
    Online::COnlineParkingSettings settings = Online::COnlineParkingSettings::Load();
    settings.m_strSearchUrl = (server + "/api/Search").c_str();
    Online::CSDKOnlineParking parking(settings);
    std::printf("online parking: %s at %s\n", position.c_str(), Library::UrlForLog(server.c_str()).GetBuffer());

    std::mutex mutex;
    std::condition_variable completed;
    bool done = false;
    std::vector<Online::CParkingData> places;
    Library::AsyncTaskStatus status;
    const Online::ParkingTaskPtr task =
        parking.LoadParkingData(Library::LONGPOSITION(static_cast<int32_t>(std::lround(longitude * 100000)),
                                                      static_cast<int32_t>(std::lround(latitude * 100000))),
                                kParkingRadius);
    engine.OnEngine(
        [&]
        {
            task->RunWithCompletion(
                [&](const std::vector<Online::CParkingData>& found, const Library::AsyncTaskStatus& outcome)
                {
                    std::lock_guard lock(mutex);
                    places = found;
                    status = outcome;
                    done = true;
                    completed.notify_all();
                },
                Library::ECallbackContext::Dispatcher);
        });
    {
        // The query ends by its own time-out; this only guards against a completion that never comes.
        std::unique_lock lock(mutex);
        if (!completed.wait_for(lock, 2 * std::chrono::milliseconds(settings.m_nTimeoutMs), [&] { return done; }))
        {
            std::printf("the parking query failed: no completion\n");
            return false;
        }
    }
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

bool OnlineCameras(const std::string& server)
{
    SearchSession session(std::vector<Context::EModule>{});
    if (!session.HasMaps())
    {
        std::printf("the cameras were not asked for: the data folder holds no map\n");
        return false;
    }
    const Context::CEngineContext& engine = session.Engine();
    const COnlineHost online(engine);
    Online::CIncidentsSettings settings = Online::CIncidentsSettings::Load();
    settings.m_strDownloadIncidentsUrl = server.c_str();
    // No vehicle: the command asks for one area and refreshes nothing.
    Online::IncidentsServices::LocationSignal noLocations;
    Online::IncidentsServices services{engine.Dispatcher(), engine.Timer(), noLocations,
                                       [] { return Library::LONGPOSITION(); }};
    std::shared_ptr<Online::CSDKOnlineIncidents> service;
    engine.OnEngine([&] { service = std::make_shared<Online::CSDKOnlineIncidents>(services, settings); });
    const Library::LONGRECT area = session.Rectangle();
    std::printf("online cameras: %.6f, %.6f to %.6f, %.6f at %s\n", area.lBottom / 100000.0, area.lLeft / 100000.0,
                area.lTop / 100000.0, area.lRight / 100000.0, Library::UrlForLog(server.c_str()).GetBuffer());
    Library::CFuture<Online::CSDKOnlineIncidents::Cameras> cameras = service->DownloadIncidents(area);
    const bool bAnswered = CommandClock::Await(cameras, std::chrono::seconds(30));
    engine.OnEngine([&] { service.reset(); });
    if (!bAnswered)
    {
        std::printf("the cameras download failed: the incidents service gave no answer within 30 s\n");
        return false;
    }
    if (cameras.HasException())
    {
        std::printf("the cameras download failed: %s\n", FailureText(cameras.GetException()).c_str());
        return false;
    }
    const Online::CSDKOnlineIncidents::Cameras answered = cameras.GetValue();
    std::printf("cameras: %zu\n", answered.size());
    for (const MapReader::CSpeedCamera& camera : answered)
    {
        std::printf("  %d at %.6f, %.6f: type %d, %d km/h, heading %.0f, pair %s\n", camera.GetCameraId(),
                    camera.GetPosition().lY / 100000.0, camera.GetPosition().lX / 100000.0,
                    static_cast<int>(camera.GetType()), camera.GetSpeedLimit(), camera.GetHeading().Get(),
                    camera.GetPairObjectId().Dump().GetBuffer());
    }
    return true;
}
}  // namespace MorvaHost
