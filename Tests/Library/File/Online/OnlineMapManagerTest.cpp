/*
 * Takes the online map manager through a version change: the list and the header file are
 * downloaded from a local server into ".ready" copies, and a later switch moves both over the
 * installed pair. The fixture starts each test from a version installed by its base class and
 * hands the manager the engine thread and the common pool to work on. A preparation reports
 * through a callback on the engine thread, which the fixture turns into a future the test thread
 * can wait for. Settings, storage folder and global logger are shared by the whole process, so the
 * tests compare against values read at their own start.
 */
#include "Library/Source/App/CSettings.h"
#include "Library/Source/App/CStorageFolders.h"
#include "Library/Source/File/CFile.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "PAL/System/CLowThread.h"

#include "MapWriter/Container/OnlineMapList.h"
#include "OnlineMapsTestBase.h"
#include "Support/Library/DispatcherTestSupport.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Patterns/Patterns.h"
#include "Support/Threads/CCountdown.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace
{
using Library::CFile;
using Library::COnlineMapManager;
using MorvaTest::Bytes;
using MorvaTest::HttpReply;

// Resolves a bare name in the folder where the manager keeps "maps", "info" and their ".ready"
// counterparts.
Root::CFilePath MapsFile(const char* name)
{
    return Library::CStorageFolders::GetPath(Library::CStorageFolders::PathMaps, Root::CFilePath(name));
}

// Built from the whole byte range rather than a C string, so a zero byte in a binary list does not
// cut the comparison short.
std::string Contents(const char* name)
{
    const std::vector<uint8_t> bytes = CFile::GetFileContents(MapsFile(name));
    return std::string(bytes.begin(), bytes.end());
}

// ASSERT_TRUE leaves only this helper when the write fails: the test is marked as failed, but its
// body goes on.
void Put(const char* name, const std::string& content)
{
    ASSERT_TRUE(CFile::PutFileContents(MapsFile(name), std::vector<uint8_t>(content.begin(), content.end())));
}

// Returns a copy, so a value read before a switch keeps its old text for the comparison
// afterwards.
Root::CString Setting(Library::ESetting setting)
{
    return Root::CSingleton<Library::CSettings>::ref()[setting];
}

// While it lives, a thread that logs a line containing the text announces it and waits there for the
// release: a way to stop work at the point where it logs.
class CHeldLogLine
{
public:
    // Replaces the logger of the whole process, so a matching line of an unrelated thread would be
    // held too: pick a text that only the wanted line contains. Both countdowns are kept by
    // reference and must be declared before this object.
    CHeldLogLine(std::string text, CCountdown& reached, CCountdown& release)
    {
        auto logger = std::make_unique<Root::CLogger>("global");
        logger->InsertAppender(std::make_unique<CHoldingAppender>(std::move(text), reached, release));
        Root::CSingleton<Root::CLogManager>::ref().SetGlobalLogger(std::move(logger));
    }
    // The logger that was there before is not kept; the log manager's Reset ends the replacement.
    ~CHeldLogLine() { Root::CSingleton<Root::CLogManager>::ref().Reset(); }
    // The destructor of a copy would reset the log manager while the first object still relies on
    // its appender.
    CHeldLogLine(const CHeldLogLine&) = delete;
    CHeldLogLine& operator=(const CHeldLogLine&) = delete;

private:
    class CHoldingAppender : public Root::CLogAppender
    {
    public:
        // The Trace level keeps the appender open to lines of low severity as well as to warnings.
        CHoldingAppender(std::string text, CCountdown& reached, CCountdown& release)
            : CLogAppender("%msg", "", Root::ELogLevel::Trace), m_strText(std::move(text)), m_reached(reached),
              m_release(release)
        {
        }

    protected:
        void WriteMessage(const Root::CString& line, Root::ELogLevel) override
        {
            if (std::string(line.GetBuffer()).find(m_strText) == std::string::npos)
                return;
            // The announcement has to come before the wait: the test counts the release down only
            // after it saw the announcement, so in the other order both threads would wait for
            // each other.
            m_reached.CountDown();
            m_release.WaitFor();
        }

    private:
        std::string m_strText;
        CCountdown& m_reached;
        CCountdown& m_release;
    };
};

// The version files of the maps storage folder over a running engine thread and a content server.
class OnlineMapManagerTest : public OnlineMapsTestBase
{
protected:
    void SetUp() override
    {
        // The engine thread comes first because its dispatcher is handed to the manager below.
        ASSERT_NE(nullptr, Library::CDispatcher::CreateThread());
        OnlineMapsTestBase::SetUp();
        // Without this pair the manager sends no request for a preparation and does not call back.
        Manager().SetVersionScheduling(
            {Root::CSingleton<Library::CDispatcher>::ref(), Library::CThreadPoolManager::CommonThreadPool()});
        // Differs from the root the base class installed, as the list's "v2" differs from its
        // "test", so a switch shows in both the address and the file contents.
        m_root = m_server.Url("/v2/");
        m_list = MapWriter::BuildOnlineMapList("OM 1.0 v2", {});
        ServeVersion();
    }
    void TearDown() override
    {
        // The base class stops the cache and the network while the engine thread still runs; that
        // thread ends last.
        OnlineMapsTestBase::TearDown();
        StopDispatcher();
    }

    // Can be called again to put both good replies back after a test has replaced one. Plain words
    // are enough for the info reply, as the validity check still passes once they are installed.
    void ServeVersion()
    {
        m_server.Serve("/v2/maps", HttpReply::Answer(200, std::string(m_list.begin(), m_list.end())));
        m_server.Serve("/v2/info", HttpReply::Answer(200, "header list"));
    }

    // The report of a preparation started now; the callback must come on the engine thread.
    Library::CFuture<bool> StartPreparation(COnlineMapManager& manager = Manager())
    {
        // Shared with the callback, which runs after this method has returned and must keep the
        // promise alive until then.
        auto promise = std::make_shared<Library::CPromise<bool>>();
        manager.PrepareForVersion(Root::CString(m_root.c_str()),
                                  [promise](bool result)
                                  {
                                      EXPECT_TRUE(CLowThread::ThreadIsMain());
                                      promise->SetValue(result);
                                  });
        return promise->GetFuture();
    }

    // What the preparation reported; fails the test when it did not report in time.
    bool Prepare()
    {
        Library::CFuture<bool> prepared = StartPreparation();
        if (!ResolvesInTime(prepared, std::chrono::seconds(10)))
        {
            // A timeout is reported separately because the returned false alone would satisfy a
            // test that expects the preparation to fail.
            ADD_FAILURE() << "the preparation did not report";
            return false;
        }
        return prepared.GetValue();
    }

    // Ends with a slash, since the names are appended directly: "/v2/" and "maps" give the request
    // "/v2/maps?" plus six digits.
    std::string m_root;
    Bytes m_list;
};

TEST_F(OnlineMapManagerTest, EveryRequestHasItsOwnSixDigitSuffix)
{
    // Repeated because a single draw could miss a suffix that is too short or starts with zero:
    // "?482130" matches, "?048213" does not.
    for (int i = 0; i < 50; ++i)
    {
        const std::string suffix = Manager().GetUniqueSuffix().GetBuffer();
        EXPECT_TRUE(MorvaTest::MatchesWhole(suffix, R"(\?[1-9][0-9]{5})")) << suffix;
    }
}

TEST_F(OnlineMapManagerTest, VersionIsThePrintableTextOfTheFirst32BytesStartingWithOm10)
{
    struct Case
    {
        std::string bytes;
        std::string version;
    };
    // The text ends before the first character that is not accepted: 'z' still counts, while '{',
    // its successor in ASCII, ends it like a newline or a zero byte. The row with 46 characters
    // yields 6 + 25 = 31, one less than the 32 bytes looked at. A leading space, another digit,
    // lower case or a prefix one character short gives an empty version.
    const Case cases[] = {
        {"OM 1.0", "OM 1.0"},
        {"OM 1.0abcd", "OM 1.0abcd"},
        {"OM 1.0 release z" + std::string(40, '\0'), "OM 1.0 release z"},
        {"OM 1.0x{yz", "OM 1.0x"},
        {"OM 1.0x\nyz", "OM 1.0x"},
        {"OM 1.0" + std::string(40, 'a'), "OM 1.0" + std::string(25, 'a')},
        {" OM 1.0", ""},
        {"OM 1.1", ""},
        {"om 1.0", ""},
        {"OM 1.", ""},
        {"", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.bytes);
        Put("list", c.bytes);
        EXPECT_EQ(std::string(COnlineMapManager::GetOnlineMapsVersion(MapsFile("list")).GetBuffer()), c.version);
    }
    // A missing file gives the same empty version as a file with a wrong start.
    EXPECT_TRUE(COnlineMapManager::GetOnlineMapsVersion(MapsFile("no-list")).IsEmpty());
}

TEST_F(OnlineMapManagerTest, ValidVersionNeedsBothFilesAndAValidList)
{
    EXPECT_TRUE(COnlineMapManager::HasValidVersion());
    CFile::Remove(MapsFile("info"));
    EXPECT_FALSE(COnlineMapManager::HasValidVersion());
    // Puts an info file back before the list is spoiled, so the second refusal comes from the
    // list's version and not from a missing file.
    Put("info", "");
    Put("maps", "OM 2.0");
    EXPECT_FALSE(COnlineMapManager::HasValidVersion());
}

TEST_F(OnlineMapManagerTest, PreparedVersionIsInstalledBySwitching)
{
    const Root::CString installedRoot = Manager().GetCurrentContentRootUrl();
    EXPECT_FALSE(Manager().PreparedForNewVersion());
    ASSERT_TRUE(Prepare());
    EXPECT_EQ(Contents("maps.ready"), std::string(m_list.begin(), m_list.end()));
    EXPECT_EQ(Contents("info.ready"), "header list");
    EXPECT_TRUE(Manager().PreparedForNewVersion());
    // Preparing only fills the ".ready" files; the address in use changes with the switch.
    EXPECT_EQ(Manager().GetCurrentContentRootUrl(), installedRoot);
    const std::vector<MorvaTest::HttpRecordedRequest> requests = m_server.Requests();
    // One request per file, the list before the headers, which is what lets the checks below index
    // them.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(MorvaTest::MatchesWhole(requests[0].target, R"(/v2/maps\?[0-9]{6})")) << requests[0].target;
    EXPECT_TRUE(MorvaTest::MatchesWhole(requests[1].target, R"(/v2/info\?[0-9]{6})")) << requests[1].target;

    EXPECT_TRUE(Manager().SwitchToNewVersion());
    EXPECT_EQ(std::string(Manager().GetCurrentContentRootUrl().GetBuffer()), m_root);
    EXPECT_EQ(std::string(Setting(Library::OnlineMapsCurrentContentRoot).GetBuffer()), m_root);
    // The address moves from the available setting to the current one, so the same preparation
    // cannot be installed twice.
    EXPECT_TRUE(Setting(Library::OnlineMapsAvailableContentRoot).IsEmpty());
    EXPECT_FALSE(Manager().PreparedForNewVersion());
    EXPECT_EQ(Contents("maps"), std::string(m_list.begin(), m_list.end()));
    EXPECT_EQ(Contents("info"), "header list");
    EXPECT_FALSE(CFile::Exists(MapsFile("maps.ready")));
    EXPECT_TRUE(COnlineMapManager::HasValidVersion());
}

TEST_F(OnlineMapManagerTest, FailedPreparationChangesNothing)
{
    struct Case
    {
        const char* name;
        const char* path;
        HttpReply reply;
    };
    // The list is requested first, so in the two info cases a good list has already been
    // downloaded and must be removed again. The 404 reply for the list carries a body starting
    // with "OM 1.0", which would pass the version check: the status alone has to refuse it.
    const Case cases[] = {
        {"info fails", "/v2/info", HttpReply::Answer(500, "busy")},
        {"info missing", "/v2/info", HttpReply::Answer(404, "")},
        {"maps missing", "/v2/maps", HttpReply::Answer(404, "OM 1.0 error page")},
        {"maps reset", "/v2/maps", HttpReply::Act(HttpReply::EAction::Reset)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Restores both replies, as the previous case left one of them failing.
        ServeVersion();
        m_server.Serve(c.path, c.reply);
        EXPECT_FALSE(Prepare());
        EXPECT_FALSE(CFile::Exists(MapsFile("maps.ready")));
        EXPECT_FALSE(CFile::Exists(MapsFile("info.ready")));
        EXPECT_FALSE(Manager().PreparedForNewVersion());
    }
}

TEST_F(OnlineMapManagerTest, CorruptedListIsDroppedWithAWarning)
{
    // The request itself succeeds with status 200, so only the version text "OM 1.1" can make the
    // preparation fail.
    m_server.Serve("/v2/maps", HttpReply::Answer(200, "OM 1.1 not ours"));
    CLogCapture log;
    EXPECT_FALSE(Prepare());
    const std::vector<std::string> lines = log.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "W Corrupted online maps 'maps' file"), lines.end());
    EXPECT_FALSE(CFile::Exists(MapsFile("maps.ready")));
    EXPECT_FALSE(Manager().PreparedForNewVersion());
}

TEST_F(OnlineMapManagerTest, SwitchWithoutBothReadyFilesDropsThePreparation)
{
    const Root::CString installedRoot = Manager().GetCurrentContentRootUrl();
    const std::string installedList = Contents("maps");
    ASSERT_TRUE(Prepare());
    CFile::Remove(MapsFile("info.ready"));
    EXPECT_FALSE(Manager().SwitchToNewVersion());
    EXPECT_FALSE(Manager().PreparedForNewVersion());
    EXPECT_EQ(Manager().GetCurrentContentRootUrl(), installedRoot);
    // The prepared list was still there, but it must not be installed alone: list and headers
    // change as a pair.
    EXPECT_EQ(Contents("maps"), installedList);
    EXPECT_TRUE(CFile::Exists(MapsFile("info")));
}

TEST_F(OnlineMapManagerTest, SwitchWaitsForAPreparationThatIsWritingItsFiles)
{
    const Root::CString installedRoot = Manager().GetCurrentContentRootUrl();
    const std::string installedList = Contents("maps");
    ASSERT_TRUE(Prepare());
    // The next preparation writes a list that is no version over the prepared one, and stops where it warns.
    m_server.Serve("/v2/maps", HttpReply::Answer(200, "OM 1.1 not ours"));
    CCountdown warned;
    CCountdown release;
    CHeldLogLine held("Corrupted online maps", warned, release);
    Library::CFuture<bool> prepared = StartPreparation();
    ASSERT_TRUE(warned.WaitFor());

    // Starts as true, so the check for false below holds only if the switch really stored its
    // result.
    std::atomic<bool> bSwitched{true};
    CCountdown switchReturned;
    std::thread switcher(
        [&]
        {
            bSwitched = Manager().SwitchToNewVersion();
            switchReturned.CountDown();
        });
    // Time for a switch that does not wait to install the unfinished version.
    switchReturned.WaitFor(std::chrono::milliseconds(200));
    // Lets the held preparation go on and drop its corrupted list, after which the waiting switch
    // can proceed.
    release.CountDown();
    ASSERT_TRUE(switchReturned.WaitFor());
    switcher.join();

    // When the switch gets its turn the prepared files are gone, so it refuses and the installed
    // version stays.
    EXPECT_FALSE(bSwitched.load());
    EXPECT_TRUE(COnlineMapManager::HasValidVersion());
    EXPECT_EQ(Contents("maps"), installedList);
    EXPECT_EQ(Manager().GetCurrentContentRootUrl(), installedRoot);
    ASSERT_TRUE(ResolvesInTime(prepared));
    EXPECT_FALSE(prepared.GetValue());
}

TEST_F(OnlineMapManagerTest, SwitchThatCannotMoveTheFilesKeepsTheInstalledVersion)
{
    const Root::CString installedRoot = Manager().GetCurrentContentRootUrl();
    const std::string installedList = Contents("maps");
    const std::string installedInfo = Contents("info");
    ASSERT_TRUE(Prepare());
    // A folder in place of the prepared list cannot be moved over the installed one.
    CFile::Remove(MapsFile("maps.ready"));
    ASSERT_TRUE(CFile::CreateDirectory(MapsFile("maps.ready")));

    // Started after the preparation, so the comparison below covers the lines of the switch alone.
    CLogCapture log;
    EXPECT_FALSE(Manager().SwitchToNewVersion());
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"E Online maps: the prepared version could not be installed"});
    EXPECT_TRUE(COnlineMapManager::HasValidVersion());
    EXPECT_EQ(Contents("maps"), installedList);
    EXPECT_EQ(Contents("info"), installedInfo);
    // The prepared headers are still in their ".ready" place and not left over the installed ones,
    // so the pair is not half changed.
    EXPECT_EQ(Contents("info.ready"), "header list");
    EXPECT_EQ(Manager().GetCurrentContentRootUrl(), installedRoot);
    // Unlike a missing ".ready" file, a failed move keeps the preparation marked as ready.
    EXPECT_TRUE(Manager().PreparedForNewVersion());
}

TEST_F(OnlineMapManagerTest, PreparationSendsNothingUntilTheEngineHandsItsSchedulingIn)
{
    // A separate instance, because SetUp has already given the shared manager its scheduling.
    COnlineMapManager fresh;
    // Shared with the callback, so the flag stays valid for as long as the manager may keep the
    // callback, and atomic because another thread could set it.
    auto answered = std::make_shared<std::atomic<bool>>(false);
    fresh.PrepareForVersion(Root::CString(m_root.c_str()), [answered](bool) { *answered = true; });
    // Whatever the preparation queued on the engine thread has run by now.
    OnDispatcher([] {});
    EXPECT_TRUE(m_server.Requests().empty());
    EXPECT_FALSE(CFile::Exists(MapsFile("maps.ready")));

    fresh.SetVersionScheduling(
        {Root::CSingleton<Library::CDispatcher>::ref(), Library::CThreadPoolManager::CommonThreadPool()});
    Library::CFuture<bool> scheduled = StartPreparation(fresh);
    ASSERT_TRUE(ResolvesInTime(scheduled, std::chrono::seconds(10)));
    EXPECT_TRUE(scheduled.GetValue());
    // Two requests and not four: the earlier preparation was dropped, not kept until the
    // scheduling arrived, and its callback stays uncalled.
    EXPECT_EQ(m_server.Requests().size(), 2u);
    EXPECT_FALSE(*answered);
}

TEST_F(OnlineMapManagerTest, NewManagerStreamsNothingAndLogs)
{
    // The base class enables streaming on the shared manager, so the defaults can be seen only on
    // a new object.
    const COnlineMapManager fresh;
    EXPECT_FALSE(fresh.IsStreamingEnabled());
    EXPECT_TRUE(fresh.IsLogEnabled());
    EXPECT_EQ(COnlineMapManager::GetCachedFileExtension(), Root::CString("online"));
}
}  // namespace
