/*
 * Brings up the engine, the network layer and the settings, then an online session whose loader
 * talks to the loopback content server, and takes them down in reverse order. The session, the
 * server client and the loader are made and destroyed together, mostly on the engine thread.
 * Restart puts the same stop and start steps around a new engine and leaves the network layer and
 * the settings up.
 */
#include "Support/Content/ContentFixture.h"

#include "Library/Source/App/CSettings.h"
#include "Library/Source/Http/HttpDownloader/CHttpDownloader.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/OnlineServiceLocator.h"
#include "PAL/Network/CLowNet.h"
#include "Support/Online/OnlineTestSupport.h"

namespace MorvaTest
{
namespace
{
Library::CHttpDownloader& Downloader()
{
    return Root::CSingleton<Library::CHttpDownloader>::ref();
}

Library::CSettings& Settings()
{
    return Root::CSingleton<Library::CSettings>::ref();
}
}  // namespace

void ContentFixture::SetUp()
{
    EngineFixture::SetUp();
    CLowNet::NetLoad();
    ASSERT_TRUE(CLowNet::NetInitialize()) << "the request layer sends only while a network interface is up";
    // The application root the engine reads its maps storage folder below.
    Settings().Initialize(Root::CFilePath(""));
    StartOnline();
}

void ContentFixture::TearDown()
{
    StopOnline();
    Settings().Deinitialize();
    CLowNet::NetDeinitialize();
    CLowNet::NetUnload();
    EngineFixture::TearDown();
}

void ContentFixture::StartOnline()
{
    m_pSession = std::make_unique<Online::CSDKOnline>(m_engine->Dispatcher(), m_engine->Timer());
    Online::OnlineServiceLocator::Provide(*m_pSession);
    OnEngine(
        [this]
        {
            m_pSession->TokenRefreshed("T0K3N", true);
            m_pSession->SetStatus(Online::ISDKOnline::Connected);
            Downloader().Initialize();
            m_pServer = std::make_unique<Online::CProductServer>();
            m_pServer->OverrideServerUrl(m_content.Origin().c_str());
            m_pServer->AllowLoopbackHttp(true);
            m_pLoader = std::make_unique<Online::CSDKOnlineMapLoader>(m_pServer.get(), m_engine->Dispatcher());
        });
}

void ContentFixture::StopOnline()
{
    OnEngine(
        [this]
        {
            // The loader was given a bare pointer to the server client, so it goes before the
            // client does.
            m_pLoader.reset();
            Downloader().Deinitialize();
            m_pServer.reset();
        });
    Online::OnlineServiceLocator::Reset();
    // The locator was handed this session by reference, so it is reset before the session is
    // destroyed.
    OnEngine([this] { m_pSession.reset(); });
}

void ContentFixture::Restart()
{
    StopOnline();
    m_manager.reset();
    m_engine.reset();
    m_engine = std::make_unique<Context::CEngineContext>(m_options);
    m_manager = m_engine->Manager().shared_from_this();
    // The new manager has signals of its own, so the recorder must be connected again to hear
    // them.
    m_recorder.Connect(m_manager->m_signals);
    StartOnline();
}

Online::MapPackages ContentFixture::Catalogue()
{
    Library::CAsyncTaskPtr<std::vector<Online::MapPackage>> task;
    OnEngine([&] { task = Loader().LoadMapsList(""); });
    CCompletionProbe<std::vector<Online::MapPackage>> probe;
    probe.Run(*task);
    Online::MapPackages catalogue;
    // front() below needs at least one completion; without one the caller gets an empty catalogue
    // along with the recorded failure.
    if (!probe.WaitFor(1))
    {
        ADD_FAILURE() << "the catalogue was not listed";
        return catalogue;
    }
    const auto [packages, status] = probe.Completions().front();
    EXPECT_TRUE(status.IsSuccess()) << status.GetMessage();
    // If the list repeats an id, emplace keeps the first package of that id.
    for (const Online::MapPackage& package : packages)
        catalogue.emplace(package.mId, package);
    return catalogue;
}
}  // namespace MorvaTest
