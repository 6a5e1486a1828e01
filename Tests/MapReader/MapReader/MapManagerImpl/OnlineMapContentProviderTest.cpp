/*
 * Runs the map manager against a loopback HTTP server and checks how streamed online maps are
 * installed, replaced and unloaded. Offer publishes an encoded list of maps and points the engine
 * at it. LoadMaps then starts the work on the dispatcher thread and can return before a new
 * version has arrived, so the tests poll with WaitUntil before they look at maps or reports. The
 * online map manager and the settings are process-wide, which is why TearDown puts them back.
 */
#include "Library/Source/App/CSettings.h"
#include "Library/Source/App/CStorageFolders.h"
#include "Library/Source/File/Online/COnlineMapManager.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "PAL/Network/CLowNet.h"

#include "MapWriter/Container/OnlineHeaderList.h"
#include "MapWriter/Container/OnlineMapList.h"
#include "MapWriter/Header/MapHeader.h"
#include "Support/Library/DispatcherTestSupport.h"
#include "Support/Library/ScopedCommonPool.h"
#include "Support/Log/CLogCapture.h"
#include "Support/MapFixtures/MapManagerFixture.h"
#include "Support/Servers/LoopbackHttpServer.h"
#include "Support/Threads/WaitUntil.h"
#include "Support/WriterFixtures/CountryMapFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Library::CIso;
using Library::COnlineMapManager;
using MorvaTest::HttpReply;

COnlineMapManager& OnlineMaps()
{
    // One instance serves the whole process, so streaming and the content root stay as a test left
    // them until they are reset.
    return Root::CDeletableBaseObjectSingleton<COnlineMapManager>::ref();
}

// The online-map header of a country, whose west edge tells the versions apart.
MapWriter::OnlineMapRecord Record(const std::u16string& name, const std::string& country, int32_t west)
{
    MapWriter::MapHeader header;
    // The first field carries the country, which need not equal the record name: a record named
    // deu.x.2018.06 can still be for deu.
    header.rawText = country + ";L;K;N;x;os;y;1806;1,2;taxi;dsc;z;180615;s;a;b";
    header.x = west;
    header.y = 4700000;
    header.width = 100000;
    header.height = 50000;
    header.form = MapWriter::EMapHeaderForm::Online;
    MapWriter::OnlineMapRecord record;
    record.name = name;
    record.header = MapWriter::EncodeMapHeader(header);
    return record;
}

// The map manager with streaming enabled over a content server on 127.0.0.1 that offers online-map versions;
// loads run on the engine thread, as in the engine.
class OnlineMapContentProviderTest : public MorvaTest::MapManagerFixture
{
protected:
    // Version answers are read on the common pool.
    const MorvaTest::ScopedCommonPool m_commonPool;

    void SetUp() override
    {
        // The dispatcher has to exist first, because the version scheduling below refers to its
        // singleton and the loads run on its thread.
        ASSERT_NE(nullptr, Library::CDispatcher::CreateThread());
        MapManagerFixture::SetUp();
        CLowNet::NetLoad();
        ASSERT_TRUE(CLowNet::NetInitialize());
        // The common pool is already there at this point, because the member m_commonPool is
        // constructed before SetUp runs.
        OnlineMaps().SetVersionScheduling(
            {Root::CSingleton<Library::CDispatcher>::ref(), Library::CThreadPoolManager::CommonThreadPool()});
        OnlineMaps().EnableStreaming(true);
    }
    void TearDown() override
    {
        // On the engine thread, where the update service runs.
        OnDispatcher([&] { m_manager->Deinitialize(); });
        MapManagerFixture::TearDown();
        // Streaming and the content roots outlive the fixture. Left set, they could give the next
        // test an installed version where it expects none.
        OnlineMaps().EnableStreaming(false);
        OnlineMaps().SetConfiguredContentRootUrl(Root::CString());
        auto& settings = Root::CSingleton<Library::CSettings>::ref();
        settings[Library::OnlineMapsCurrentContentRoot] = Root::CString();
        settings[Library::OnlineMapsAvailableContentRoot] = Root::CString();
        CLowNet::NetDeinitialize();
        CLowNet::NetUnload();
        // The dispatcher stops last, since Deinitialize above still has to run on its thread.
        StopDispatcher();
    }

    // Serves a version of the records below /{name}/ and configures the engine to stream it.
    void Offer(const std::string& name, const std::vector<MapWriter::OnlineMapRecord>& records)
    {
        const MapWriter::Bytes list = MapWriter::BuildOnlineMapList("OM 1.0 " + name, records);
        const MapWriter::Bytes info = MapWriter::BuildOnlineHeaderList({});
        m_server.Serve("/" + name + "/maps", HttpReply::Answer(200, std::string(list.begin(), list.end())));
        m_server.Serve("/" + name + "/info", HttpReply::Answer(200, std::string(info.begin(), info.end())));
        // The root is set after both answers are in place, so a fetch cannot arrive before there
        // is something to serve. For "v1" it ends in /v1/, and maps and info lie directly below
        // it.
        OnlineMaps().SetConfiguredContentRootUrl(Root::CString(m_server.Url("/" + name + "/").c_str()));
    }

    bool LoadMaps(const std::vector<CIso>& codes)
    {
        // The lambda writes to this local by reference, so the helper relies on OnDispatcher
        // returning only after the call has run.
        bool loaded = false;
        OnDispatcher([&] { loaded = m_manager->LoadMaps(codes); });
        return loaded;
    }

    // The west edge of the loaded map of the code; 0 when none is loaded.
    int32_t LoadedWest(const char* code) const
    {
        const std::shared_ptr<const MapReader::CMMFMap> map = m_manager->GetMMFMap(CIso(code));
        // 0 can stand for "no map" because the tests give their maps west edges such as 700000.
        return map ? map->GetMapRectangle().lLeft : 0;
    }

    // Takes the lines recorded so far out of the recorder, on the thread where loads run. A bare
    // call therefore discards earlier events, and the next call shows just what happened since.
    std::vector<std::string> Reports()
    {
        std::vector<std::string> lines;
        OnDispatcher([&] { lines = m_recorder.Take(); });
        return lines;
    }

    // As a member, the server outlives TearDown, so it still answers while the map manager is
    // being deinitialized.
    MorvaTest::LoopbackHttpServer m_server;
};

TEST_F(OnlineMapContentProviderTest, FirstVersionIsInstalledAndItsMapsLoadStreamed)
{
    Offer("v1", {Record(u"deu", "deu", 700000), Record(u"aut", "aut", 900000)});
    // An empty list of codes still sets off the version check; false says that this call itself
    // loaded nothing.
    EXPECT_FALSE(LoadMaps({})) << "no version is installed yet";
    ASSERT_TRUE(WaitUntil([&] { return m_manager->IsLoaded(CIso("deu")); }));

    EXPECT_EQ(LoadedWest("deu"), 700000);
    EXPECT_TRUE(m_manager->GetMMFMap(CIso("deu"))->IsOnline());
    EXPECT_EQ(m_manager->GetAvailableOnlineMaps(), (std::vector<CIso>{CIso("deu"), CIso("aut")}));
    // The line is searched for instead of comparing the whole list, as the first, unsuccessful
    // load may have left reports of its own.
    const std::vector<std::string> reports = Reports();
    EXPECT_NE(std::find(reports.begin(), reports.end(), "loaded: deu+ aut+"), reports.end())
        << ::testing::PrintToString(reports);
}

TEST_F(OnlineMapContentProviderTest, VersionSwitchReloadsTheLoadedMapsInsteadOfLeavingThemOnDeletedData)
{
    Offer("v1", {Record(u"deu", "deu", 700000)});
    LoadMaps({});
    ASSERT_TRUE(WaitUntil([&] { return m_manager->IsLoaded(CIso("deu")); }));
    // Holding the old map keeps its address from being reused, so the pointer comparison after the
    // switch really tells two map objects apart.
    const std::shared_ptr<const MapReader::CMMFMap> first = m_manager->GetMMFMap(CIso("deu"));

    Offer("v2", {Record(u"deu", "deu", 710000)});
    LoadMaps({});
    ASSERT_TRUE(WaitUntil([] { return OnlineMaps().PreparedForNewVersion(); }));
    EXPECT_EQ(LoadedWest("deu"), 700000) << "a prepared version waits for the next load";
    Reports();

    // This load switches to the prepared version although it names no code: deu is released and
    // loaded again, and its west edge moves from 700000 to 710000.
    LoadMaps({});
    EXPECT_NE(m_manager->GetMMFMap(CIso("deu")), first);
    EXPECT_EQ(LoadedWest("deu"), 710000);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"will release: deu+", "did release: deu+", "loaded: deu+"}));
}

TEST_F(OnlineMapContentProviderTest, OfflineMapsKeepTheirCodesAndTheirFoldersAndStreamingOffUnloadsOnlineMaps)
{
    // This deu lies on disk but is not loaded until a load names it; its folder alone is enough to
    // keep the online deu out.
    Write(MorvaTest::CountryMapFolder("deu"));
    // The list names the folder of the downloaded deu, and offers deu twice.
    Offer("v1", {Record(u"deu.x.2018.06", "deu", 700000), Record(u"aut", "aut", 900000)});
    CLogCapture log;
    LoadMaps({});
    // aut comes from the same list, so its arrival shows that the list was handled and that the
    // absent deu is not merely late.
    ASSERT_TRUE(WaitUntil([&] { return m_manager->IsLoaded(CIso("aut")); }));
    EXPECT_FALSE(m_manager->IsLoaded(CIso("deu")));
    EXPECT_EQ(log.Count("W Cant load online map, because it has same folder as already downloaded offline map " +
                        std::string(Library::CStorageFolders::GetPath(Library::CStorageFolders::PathMaps,
                                                                      Root::CFilePath("deu.x.2018.06"))
                                        .GetBuffer())),
              1u);

    EXPECT_TRUE(LoadMaps({CIso("deu")}));
    EXPECT_FALSE(m_manager->GetMMFMap(CIso("deu"))->IsOnline());
    EXPECT_TRUE(m_manager->GetMMFMap(CIso("aut"))->IsOnline());
    EXPECT_EQ(m_manager->GetLoadedMaps().front(), CIso("aut")) << "online maps are listed first";

    // The switch alone does not report a release. Older lines are dropped right after it, and the
    // release of aut then appears among the reports of the next load.
    OnlineMaps().EnableStreaming(false);
    Reports();
    EXPECT_FALSE(LoadMaps({CIso("deu")})) << "deu is loaded already";
    EXPECT_FALSE(m_manager->IsLoaded(CIso("aut")));
    EXPECT_TRUE(m_manager->IsLoaded(CIso("deu")));
    EXPECT_EQ(Reports(),
              (std::vector<std::string>{"failed: wcl NotFound", "loaded:", "will release: aut+", "did release: aut+"}));
}
TEST_F(OnlineMapContentProviderTest, WithoutConfiguredVersionTheServiceRetriesUntilOneIsConfiguredAndFetchesItOnce)
{
    Offer("v1", {Record(u"deu", "deu", 700000)});
    // Clears the root that Offer set while the server keeps serving /v1/, so the first load has no
    // version to fetch.
    OnlineMaps().SetConfiguredContentRootUrl(Root::CString());
    EXPECT_FALSE(LoadMaps({}));
    // Configured while the retry waits, and loaded again meanwhile.
    OnlineMaps().SetConfiguredContentRootUrl(Root::CString(m_server.Url("/v1/").c_str()));
    LoadMaps({});
    ASSERT_TRUE(WaitUntil([&] { return m_manager->IsLoaded(CIso("deu")); }));
    const std::vector<MorvaTest::HttpRecordedRequest> requests = m_server.Requests();
    // rfind with position 0 can match only at the start, which makes this a prefix test that also
    // accepts a target with more text after /v1/maps. A count of 1 shows that the second load did
    // not start another fetch.
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                            [](const MorvaTest::HttpRecordedRequest& request)
                            { return request.target.rfind("/v1/maps", 0) == 0; }),
              1);
}
}  // namespace
