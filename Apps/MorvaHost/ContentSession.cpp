/*
 * Opens a session with a content server and turns its asynchronous list requests into blocking
 * calls. The constructor builds the server object and both loaders on the engine thread, and the
 * destructor takes them down there too. A list call creates its task on the engine thread, waits
 * for it through Await on the calling thread, and turns an unsuccessful status into an exception
 * worded by StatusText. Catalogue, GroupPackages and Updates share PackageList, which picks the
 * request.
 */
#include "MorvaHost/ContentSession.h"

#include "Library/Source/Http/HttpDownloader/CHttpDownloader.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "OnlineServices/OnlineServices/Source/ProductServer/CProductServer.h"
#include "Root/Source/Base/CSingleton.h"

namespace MorvaHost
{
namespace
{
Library::CHttpDownloader& Downloader()
{
    return Root::CSingleton<Library::CHttpDownloader>::ref();
}

const char* StatusName(Library::AsyncTaskStatus::Status status)
{
    // There is no default label, so a compiler that warns about unhandled enumerators points out a
    // newly added status. A value outside the enumeration reaches the return after the switch.
    switch (status)
    {
    case Library::AsyncTaskStatus::Unknown:
        return "unknown";
    case Library::AsyncTaskStatus::Success:
        return "success";
    case Library::AsyncTaskStatus::Error:
        return "error";
    case Library::AsyncTaskStatus::Cancelled:
        return "cancelled";
    case Library::AsyncTaskStatus::NoInternetConnection:
        return "no internet connection";
    case Library::AsyncTaskStatus::HttpConnectionError:
        return "HTTP connection error";
    case Library::AsyncTaskStatus::HttpRequestError:
        return "HTTP request error";
    case Library::AsyncTaskStatus::HttpResponseError:
        return "HTTP response error";
    case Library::AsyncTaskStatus::Timeout:
        return "time-out";
    }
    return "unknown";
}
}  // namespace

std::string StatusText(const Library::AsyncTaskStatus& status)
{
    std::string text = "status " + std::to_string(static_cast<unsigned>(status.GetStatus())) + " (" +
                       StatusName(status.GetStatus()) + ")";
    // Without a message the text ends at the closing bracket, with no colon left hanging.
    if (!status.GetMessage().IsEmpty())
        text += std::string(": ") + status.GetMessage().GetBuffer();
    return text;
}

CContentSession::CContentSession(const std::string& server, bool bLoadMaps)
    : m_engine({.modules = {}}), m_online(m_engine)
{
    m_engine.OnEngine(
        [&]
        {
            Downloader().Initialize();
            m_pServer = std::make_unique<Online::CProductServer>();
            m_pServer->OverrideServerUrl(server.c_str());
            // Package files are fetched only from https, and from plain http only on this machine.
            m_pServer->AllowLoopbackHttp(true);
            // Both loaders receive the server as a raw pointer, so it is made before them and has
            // to outlive them.
            m_pLoader = std::make_unique<Online::CSDKOnlineMapLoader>(m_pServer.get(), m_engine.Dispatcher());
            m_pVoiceLoader = std::make_unique<Online::CSDKOnlineVoiceLoader>(m_pServer.get(), m_engine.Dispatcher());
            if (bLoadMaps)
                m_engine.Maps().LoadMaps(m_engine.Maps().GetAvailableOfflineMaps(Root::CFilePath()));
        });
}

CContentSession::~CContentSession()
{
    // m_engine is a member and is destroyed after this body, so the engine thread can still run
    // the teardown. The loaders are released before the server they point to.
    m_engine.OnEngine(
        [this]
        {
            Downloader().Deinitialize();
            m_pVoiceLoader.reset();
            m_pLoader.reset();
            m_pServer.reset();
        });
}

std::vector<Online::MapGroup> CContentSession::Groups() const
{
    Library::CAsyncTaskPtr<std::vector<Online::MapGroup>> task;
    // The task is assigned inside the lambda and read right after it, which relies on OnEngine
    // returning once the lambda has run.
    m_engine.OnEngine([&] { task = m_pLoader->LoadMapGroupsList(); });
    auto [groups, status] = Await(task, kAnswerGuard);
    if (!status.IsSuccess())
        throw std::runtime_error("the map groups could not be listed: " + StatusText(status));
    return groups;
}

// groupId matters for the full list alone; with bUpdatesOnly it is not read.
std::vector<Online::MapPackage> CContentSession::PackageList(const std::string& groupId, bool bUpdatesOnly) const
{
    Library::CAsyncTaskPtr<std::vector<Online::MapPackage>> task;
    m_engine.OnEngine([&]
                      { task = bUpdatesOnly ? m_pLoader->CheckMapDataUpdateIsAvailable()
                                            : m_pLoader->LoadMapsList(groupId.c_str()); });
    auto [packages, status] = Await(task, kAnswerGuard);
    if (!status.IsSuccess())
        throw std::runtime_error("the map packages could not be listed: " + StatusText(status));
    return packages;
}

std::vector<Online::MapPackage> CContentSession::GroupPackages(const std::string& groupId) const
{
    return PackageList(groupId, /*bUpdatesOnly=*/false);
}

Online::MapPackages CContentSession::Catalogue() const
{
    Online::MapPackages catalogue;
    // The returned list lives until the loop ends, so its packages can be moved out instead of
    // copied.
    for (Online::MapPackage& package : PackageList({}, /*bUpdatesOnly=*/false))
        catalogue.emplace(package.mId, std::move(package));
    return catalogue;
}

std::vector<Online::MapPackage> CContentSession::Updates() const
{
    return PackageList({}, /*bUpdatesOnly=*/true);
}
}  // namespace MorvaHost
