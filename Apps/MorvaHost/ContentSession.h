#pragma once

#include "MorvaHost/OnlineHost.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "OnlineServices/OnlineServices/Source/MapLoader/CSDKOnlineMapLoader.h"
#include "OnlineServices/OnlineServices/Source/VoiceLoader/CSDKOnlineVoiceLoader.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Online
{
class CProductServer;
}  // namespace Online

namespace MorvaHost
{
// The engine, a connected online session and the package downloads, with the online map and voice loaders over the
// content server at an origin, for as long as it lives. With bLoadMaps the offline maps of the data folder are loaded first,
// as the engine's start does once its session is connected. The loaders and the map manager are for the engine
// thread (OnEngine).
//
//   CContentSession session("http://127.0.0.1:8080", /*bLoadMaps=*/true);
//   const Online::MapPackages catalogue = session.Catalogue();
//   session.Engine().OnEngine([&] { session.Loader().InstallMapPackage(catalogue.at("mco")); });
class CContentSession
{
public:
    CContentSession(const std::string& server, bool bLoadMaps);
    ~CContentSession();
    CContentSession(const CContentSession&) = delete;
    CContentSession& operator=(const CContentSession&) = delete;

    const Context::CEngineContext& Engine() const { return m_engine; }
    Online::CSDKOnlineMapLoader& Loader() const { return *m_pLoader; }
    Online::CSDKOnlineVoiceLoader& VoiceLoader() const { return *m_pVoiceLoader; }
    MapReader::IMapManager& Maps() const { return m_engine.Maps(); }

    // The catalogue's lists from the server; each throws std::runtime_error with the status of a failed list.
    std::vector<Online::MapGroup> Groups() const;
    std::vector<Online::MapPackage> GroupPackages(const std::string& groupId) const;
    // Every package of the catalogue, by id.
    Online::MapPackages Catalogue() const;
    // The packages of the catalogue that have an update.
    std::vector<Online::MapPackage> Updates() const;

    // Runs the task on the engine thread and waits for its completion; throws std::runtime_error when none came
    // within the time, which only guards against a completion that never comes: the requests end by their time-outs.
    template <class Result, class Progress>
    std::pair<std::decay_t<Result>, Library::AsyncTaskStatus>
    Await(const Library::CAsyncTaskPtr<Result, Progress>& task, std::chrono::seconds guard) const
    {
        std::mutex mutex;
        std::condition_variable completed;
        std::optional<std::pair<std::decay_t<Result>, Library::AsyncTaskStatus>> outcome;
        m_engine.OnEngine(
            [&]
            {
                task->RunWithCompletion(
                    [&](Result result, const Library::AsyncTaskStatus& status)
                    {
                        std::lock_guard lock(mutex);
                        outcome.emplace(std::forward<Result>(result), status);
                        completed.notify_all();
                    },
                    Library::ECallbackContext::Dispatcher);
            });
        std::unique_lock lock(mutex);
        if (!completed.wait_for(lock, guard, [&] { return outcome.has_value(); }))
        {
            lock.unlock();
            m_engine.OnEngine([&] { task->Cancel(); });
            throw std::runtime_error("the content server's request gave no completion");
        }
        return std::move(*outcome);
    }

private:
    std::vector<Online::MapPackage> PackageList(const std::string& groupId, bool bUpdatesOnly) const;

    const Context::CEngineContext m_engine;
    const COnlineHost m_online;
    std::unique_ptr<Online::CProductServer> m_pServer;
    std::unique_ptr<Online::CSDKOnlineMapLoader> m_pLoader;
    std::unique_ptr<Online::CSDKOnlineVoiceLoader> m_pVoiceLoader;
};

// How long the host waits for a content request's completion: past the request's own limit
// (CHttpClient::kDefaultTotalTimeoutMs), which ends it first, with its reason.
constexpr std::chrono::seconds kAnswerGuard(150);

// "status 5 (HTTP connection error): 503", the words of a failed request's status.
std::string StatusText(const Library::AsyncTaskStatus& status);
}  // namespace MorvaHost
