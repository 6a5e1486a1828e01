#pragma once

#include "Library/Source/App/CSettings.h"
#include "Library/Source/App/CStorageFolders.h"
#include "Library/Source/Async/CAsyncTask.h"
#include "OnlineServices/OnlineServices/Source/OnlineImpl.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/OnlineServiceLocator.h"
#include "OnlineServices/OnlineServices/Source/ProductServer/CProductServer.h"
#include "Support/Http/HttpTestSupport.h"
#include "Support/Roots/RegistryEnvironment.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

// A running dispatcher, a network the request layer counts as up, a loopback server, fresh file roots with the
// settings store on them (so stored values and tokens start empty), and the online session, not initialised,
// provided to the locator. Tests drive its status as the session would, on the engine thread.
class COnlineTest : public CHttpTest
{
protected:
    void SetUp() override
    {
        CHttpTest::SetUp();
        Settings().Initialize(Root::CFilePath("sdk"));
        Online::OnlineServiceLocator::Provide(m_session);
        // The session follows the network: once the report of the network coming up has been handled, it starts
        // from Offline.
        SetStatus(Online::ISDKOnline::Offline);
    }
    void TearDown() override
    {
        Online::OnlineServiceLocator::Reset();
        Settings().Deinitialize();
        CHttpTest::TearDown();
    }

    static Library::CSettings& Settings() { return Root::CSingleton<Library::CSettings>::ref(); }
    // Below the maps storage folder, in the platform's roots.
    static std::string MapsPath(const std::string& relative)
    {
        return "data/" +
               std::string(Library::CStorageFolders::GetPath(Library::CStorageFolders::PathMaps, Root::CFilePath())
                               .GetBuffer()) +
               "/" + relative;
    }
    // The settings file with these subsections of "Online" ("<SSOSession><object>...</object></SSOSession>").
    void WriteOnlineSettings(const std::string& subsections) const
    {
        m_roots.Folder().WriteFile("bundle/sdk/settings.xml", "<Root><Online>" + subsections + "</Online></Root>");
    }
    void SetStatus(Online::ISDKOnline::EOnlineStatus status)
    {
        OnDispatcher([this, status] { m_session.SetStatus(status); });
    }
    // Connected with the token, as after a login.
    void Connect(const char* token)
    {
        OnDispatcher(
            [this, token]
            {
                m_session.TokenRefreshed(token, true);
                m_session.SetStatus(Online::ISDKOnline::Connected);
            });
    }

    MorvaTest::ScopedMorvaRoots m_roots;
    Online::CSDKOnline m_session{Dispatcher(), DispatcherTimer()};
};

// Connected with the token "T0K3N", and a content server client whose server is the loopback server.
class CContentServerTest : public COnlineTest
{
protected:
    void SetUp() override
    {
        COnlineTest::SetUp();
        Connect("T0K3N");
        OnDispatcher(
            [this]
            {
                m_pProductServer = std::make_unique<Online::CProductServer>();
                m_pProductServer->OverrideServerUrl(m_server.Url("").c_str());
            });
    }
    void TearDown() override
    {
        OnDispatcher([this] { m_pProductServer.reset(); });
        COnlineTest::TearDown();
    }

    // The bodies of the requests the server received for the target, in order.
    std::vector<std::string> Bodies(const std::string& target) const
    {
        std::vector<std::string> bodies;
        for (const MorvaTest::HttpRecordedRequest& request : m_server.Requests())
        {
            if (request.target == target)
                bodies.push_back(request.body);
        }
        return bodies;
    }

    std::unique_ptr<Online::CProductServer> m_pProductServer;
};

// The statuses the session broadcast, in order.
class CStatusProbe : public sigslot::has_slots<>
{
public:
    explicit CStatusProbe(Online::ISDKOnline& session) : m_session(session)
    {
        m_session.m_OnlineStatusChanged.connect(this, &CStatusProbe::OnStatus);
    }
    ~CStatusProbe() override { m_session.m_OnlineStatusChanged.disconnect(this); }

    std::vector<Online::ISDKOnline::EOnlineStatus> Statuses()
    {
        std::lock_guard lock(m_mutex);
        return m_statuses;
    }
    // Whether the status was broadcast within the time.
    bool WaitFor(Online::ISDKOnline::EOnlineStatus status)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(10), [&]
                                  { return std::find(m_statuses.begin(), m_statuses.end(), status) != m_statuses.end(); });
    }
    // Whether that many statuses were broadcast within the time.
    bool WaitForCount(size_t count)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_statuses.size() >= count; });
    }

private:
    void OnStatus(Online::ISDKOnline::EOnlineStatus status)
    {
        std::lock_guard lock(m_mutex);
        m_statuses.push_back(status);
        m_changed.notify_all();
    }

    Online::ISDKOnline& m_session;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Online::ISDKOnline::EOnlineStatus> m_statuses;
};

// The completions one task delivered, with their results.
template <class Result>
class CCompletionProbe
{
public:
    // What a completion handler receives by reference is kept as a value.
    using Value = std::remove_cvref_t<Result>;

    std::function<void(Result, const Library::AsyncTaskStatus&)> Handler()
    {
        return [this](Result result, const Library::AsyncTaskStatus& status)
        {
            std::lock_guard lock(m_mutex);
            m_completions.emplace_back(Value(std::forward<Result>(result)), status);
            m_changed.notify_all();
        };
    }
    // Whether at least count completions came within the time.
    bool WaitFor(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [&] { return m_completions.size() >= count; });
    }
    std::vector<std::pair<Value, Library::AsyncTaskStatus>> Completions()
    {
        std::lock_guard lock(m_mutex);
        return m_completions;
    }
    // Starts the task on the engine thread; the completions delivered before RunWithCompletion returned.
    template <class Progress>
    size_t Run(Library::CAsyncTask<Result, Progress>& task)
    {
        size_t completedInside = 0;
        OnDispatcher(
            [&]
            {
                task.RunWithCompletion(Handler(), Library::ECallbackContext::Dispatcher);
                completedInside = Completions().size();
            });
        return completedInside;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::pair<Value, Library::AsyncTaskStatus>> m_completions;
};
