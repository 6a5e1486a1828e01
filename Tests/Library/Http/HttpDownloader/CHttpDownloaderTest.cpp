/*
 * Checks how the downloader keeps its downloads and groups over program runs. A second
 * CHttpDownloader inside a test plays the next run, as it knows just what the first one left on
 * disk: the state file and the bytes already fetched. Other tests write the state file themselves,
 * whole or broken, and look at which tasks and group ids come out of it. Loading is expected once
 * and before new downloads are created, because new group ids are chosen around those already in
 * use.
 */
#include "Support/Log/CLogCapture.h"
#include "Support/Http/HttpDownloadTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

using Library::CHttpDownloader;
using Library::CHttpDownloadResult;
using Library::CHttpDownloadTaskPtr;
using MorvaTest::HttpReply;
using namespace std::chrono_literals;

namespace
{
// The state file with the given "data" elements of the two lists.
std::string StateXml(const std::string& downloads, const std::string& groups)
{
    // The downloads stand before the groups, so an entry that breaks the first list also keeps the
    // second from being read.
    return "<Root><Downloader><object name=\"CHttpDownloader\"><downloads>" + downloads + "</downloads><groups>" +
           groups + "</groups></object></Downloader></Root>";
}

// The values are passed as text so that a test can write ones that do not parse. An empty size
// leaves the attribute out altogether. The tests load these entries but do not start them, so
// nothing needs to answer at the URL.
std::string DownloadXml(const std::string& group, const std::string& file, const std::string& size)
{
    std::string xml = "<data DownloadGroupId=\"" + group + "\" DownloadDestinationFile=\"" + file +
                      "\" DownloadUrl=\"http://127.0.0.1:1/" + file + "\"";
    return xml + (size.empty() ? "" : " DownloadSize=\"" + size + "\"") + "/>";
}

std::string GroupXml(unsigned group)
{
    return "<data value=\"" + std::to_string(group) + "\"/>";
}

// The files of the tasks, in list order.
std::vector<std::string> Files(const std::vector<CHttpDownloadTaskPtr>& tasks)
{
    std::vector<std::string> files;
    for (const auto& task : tasks)
        files.emplace_back(task->DestinationFile().GetBuffer());
    return files;
}

using CHttpDownloaderTest = CHttpDownloadTest;

TEST_F(CHttpDownloaderTest, CutDownloadContinuesAfterARestartWithTheExactBytes)
{
    const std::string payload = Payload(300 * 1024);
    const std::vector<std::pair<std::string, std::string>> version = {{"ETag", "\"at-1\""}};
    HttpReply cut = HttpReply::Answer(200, payload, version);
    // The connection breaks after 123457 of 307200 bytes, an uneven count that a continued
    // transfer has to match to the byte.
    cut.cutAfter = 123457;
    m_server.Serve("/at", cut);
    // The query string is part of the URL that the task keeps over the restart, but the log
    // message checked below shows the URL without it.
    const std::string url = m_server.Url("/at?key=K123");

    // Declared outside the block because the second run looks up the download by the id that the
    // first run was given.
    Library::HttpDownloadGroup group = 0;
    {
        CHttpDownloader firstRun;
        firstRun.Initialize();
        group = firstRun.CreateDownloadGroup();
        const auto task = firstRun.CreateDownload(url, "maps/at.map", group);
        const auto probe = CDownloadProbe::Run(task);
        ASSERT_TRUE(probe->WaitForCompletion());
        // The answer came (200) and broke off.
        EXPECT_EQ(probe->Result(), (CHttpDownloadResult{CHttpDownloadResult::DownloadFailed, -1, 200}));
        // The program ends here without closing anything.
    }

    // The same ETag as in the cut reply tells that the file has not changed, so that the bytes
    // already on disk can be continued.
    HttpReply whole = HttpReply::Answer(200, payload, version);
    whole.ranges = true;
    m_server.Serve("/at", whole);
    // The capture starts before the second downloader, since the message it is to catch is logged
    // while the saved downloads are loaded.
    CLogCapture log;
    CHttpDownloader secondRun;
    secondRun.Initialize();
    const auto tasks = GroupTasks(secondRun, group);
    // Stops the test here if nothing was loaded, as the next line takes the first element.
    ASSERT_EQ(tasks.size(), 1u);
    const auto task = tasks[0];
    EXPECT_EQ(task->Url(), url.c_str());
    EXPECT_EQ(task->DestinationFile(), "maps/at.map.partial");
    // Nothing has been started in this run yet, so the size comes from the saved entry.
    EXPECT_EQ(task->DownloadSizeInBytes(), payload.size());
    // This platform keeps no transfer over a restart: a new one continues the kept bytes.
    EXPECT_EQ(log.Count("E Trying to resume file download, which does not exist in system downloads!\nNew system "
                        "download will be created from URL:" +
                        m_server.Url("/at") + ", to file:maps/at.map.partial"),
              1u);
    // The loaded group counts as in use, so its id is not handed out again.
    EXPECT_NE(secondRun.CreateDownloadGroup(), group);

    const auto probe = CDownloadProbe::Run(task);
    ASSERT_TRUE(probe->WaitForCompletion());
    EXPECT_TRUE(probe->Status().IsSuccess());
    // The 123457 bytes at offsets 0 to 123456 are on disk, so the rest begins at offset 123457.
    EXPECT_EQ(LastRangeAsked(), "bytes=123457-");
    task->CloseDownload();
    EXPECT_EQ(Stored("maps/at.map"), payload);
    EXPECT_TRUE(GroupTasks(secondRun, group).empty());
}

TEST_F(CHttpDownloaderTest, GroupStaysInUseUntilItsLastDownloadIsClosed)
{
    const std::string first = Payload(50 * 1024);
    // Without its first byte this is 71679 bytes long and shifted against the first payload, so
    // two files that were mixed up would not compare equal.
    const std::string second = Payload(70 * 1024).substr(1);
    m_server.Serve("/first", HttpReply::Answer(200, first));
    m_server.Serve("/second", HttpReply::Answer(200, second));
    CHttpDownloader downloader;
    downloader.Initialize();
    const auto group = downloader.CreateDownloadGroup();
    const auto other = downloader.CreateDownloadGroup();
    // Ids count up from 1, which leaves 0 free to mean a download without a group.
    ASSERT_EQ(std::vector<unsigned>({group, other}), std::vector<unsigned>({1, 2}));
    const auto a = downloader.CreateDownload(m_server.Url("/first"), "maps/a.map", group);
    const auto b = downloader.CreateDownload(m_server.Url("/second"), "maps/b.map", group);
    const auto single = downloader.CreateDownload(m_server.Url("/first"), "maps/c.map", 0);
    EXPECT_EQ(GroupTasks(downloader, group), (std::vector<CHttpDownloadTaskPtr>{a, b}));
    // The third download was created with 0, yet asking for group 0 finds nothing: 0 is no group
    // that could be listed.
    EXPECT_TRUE(GroupTasks(downloader, 0).empty());

    // The three transfers are started before the first wait, so they can overlap.
    const std::vector probes = {CDownloadProbe::Run(a), CDownloadProbe::Run(b), CDownloadProbe::Run(single)};
    for (const auto& probe : probes)
    {
        ASSERT_TRUE(probe->WaitForCompletion());
        EXPECT_TRUE(probe->Status().IsSuccess());
    }

    // The next run's first new group tells which ids the state file keeps in use.
    const auto firstNewGroupOfNextRun = []
    {
        CHttpDownloader nextRun;
        nextRun.LoadGroupsQueue();
        return nextRun.CreateDownloadGroup();
    };
    a->CloseDownload();
    EXPECT_EQ(GroupTasks(downloader, group), (std::vector<CHttpDownloadTaskPtr>{b}));
    // Group 1 still has its second download, and group 2 is in use although it never had one, so
    // the first free id is 3.
    EXPECT_EQ(firstNewGroupOfNextRun(), 3u);
    b->CloseDownload();
    EXPECT_TRUE(GroupTasks(downloader, group).empty());
    // With its last download closed, group 1 is free and is handed out again as the lowest id.
    EXPECT_EQ(firstNewGroupOfNextRun(), group);
    single->CloseDownload();

    EXPECT_EQ(Stored("maps/a.map"), first);
    EXPECT_EQ(Stored("maps/b.map"), second);
    EXPECT_EQ(Stored("maps/c.map"), first);
}

TEST_F(CHttpDownloaderTest, BrokenStateFileKeepsWhatWasReadBeforeTheBreak)
{
    struct Case
    {
        const char* name;
        std::optional<std::string> file;  // none: no file at all
        bool bLoaded;                     // the valid entry's task is there
    };
    const std::string valid = DownloadXml("1", "maps/a.map.partial", "1000");
    std::string counted = StateXml(valid, GroupXml(1));
    // Replaces the 11 characters of the plain tag with one that claims two entries where the list
    // has one; the entry that is there must still load.
    counted.replace(counted.find("<downloads>"), 11, "<downloads size=\"2\">");
    // The cut after 90 characters falls inside the first entry, whose tag begins after 60, so
    // nothing of it can be used. The size 18446744073709551616 is 2 to the power of 64, one more
    // than an unsigned 64-bit number holds.
    const Case cases[] = {
        {"missing", std::nullopt, false},
        {"not XML", std::string("downloads of group 1"), false},
        {"cut off", StateXml(valid, GroupXml(1)).substr(0, 90), false},
        {"no section", std::string("<Root><Other/></Root>"), false},
        {"whole", StateXml(valid, GroupXml(1)), true},
        // The list breaks off at a broken entry; the groups after it are not read.
        {"no size", StateXml(valid + DownloadXml("1", "maps/b.map.partial", ""), GroupXml(1)), true},
        {"group not a number", StateXml(valid + DownloadXml("x", "maps/b.map.partial", "7"), GroupXml(1)), true},
        {"no group", StateXml(valid + DownloadXml("0", "maps/b.map.partial", "7"), GroupXml(1)), true},
        {"size past 64 bits", StateXml(valid + DownloadXml("1", "maps/b.map.partial", "18446744073709551616"), ""),
         true},
        {"count differs", counted, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Removes the file of the case before; when there is none, the call just returns false.
        std::filesystem::remove(StateFile());
        if (c.file)
            WriteStateFile(*c.file);
        CHttpDownloader downloader;
        downloader.AttachRunningSystemDownloads();
        // The comparison is with the full list of group 1, so a broken entry that slipped in next
        // to the valid one would show.
        EXPECT_EQ(Files(GroupTasks(downloader, 1)),
                  c.bLoaded ? std::vector<std::string>{"maps/a.map.partial"} : std::vector<std::string>{});
        // A loaded task's group is in use, whether the group list was read or not.
        EXPECT_EQ(downloader.CreateDownloadGroup(), c.bLoaded ? 2u : 1u);
    }
}

TEST_F(CHttpDownloaderTest, NewGroupsSkipTheIdsInUse)
{
    WriteStateFile(StateXml("", GroupXml(1) + GroupXml(2) + GroupXml(4)));
    CHttpDownloader downloader;
    downloader.AttachRunningSystemDownloads();
    // With 1, 2 and 4 taken the gap at 3 is filled first. After that 4 is still in use, so the
    // next id is 5.
    EXPECT_EQ(downloader.CreateDownloadGroup(), 3u);
    EXPECT_EQ(downloader.CreateDownloadGroup(), 5u);
}

TEST_F(CHttpDownloaderTest, AttachLoadsOnceAndKeepsEarlierDownloadsAfterTheLoadedOnes)
{
    m_server.Serve("/at", HttpReply::Answer(200, "map"));
    WriteStateFile(StateXml(DownloadXml("1", "maps/loaded.map.partial", "5"), GroupXml(1)));
    CLogCapture log;
    CHttpDownloader downloader;
    // Created before the saved list is loaded, and into group 1, which the state file also uses:
    // the very conflict that the logged error warns of.
    const auto early = downloader.CreateDownload(m_server.Url("/at"), "maps/early.map", 1);
    const auto single = downloader.CreateDownload(m_server.Url("/at"), "maps/single.map", 0);
    EXPECT_EQ(log.Count("E AttachRunningSystemDownloads should be called before creating any downloads, otherwise "
                        "group id conflicts can occur!"),
              1u);

    // Initialize loads the saved list, which puts the loaded task ahead of the one created earlier
    // in this run.
    downloader.Initialize();
    EXPECT_EQ(Files(GroupTasks(downloader, 1)),
              (std::vector<std::string>{"maps/loaded.map.partial", "maps/early.map.partial"}));
    // Initialize has already attached, so this is the second time. It must log the error and leave
    // the list as it is; a second load would add the saved task again.
    downloader.AttachRunningSystemDownloads();
    EXPECT_EQ(log.Count("E Downloader AttachRunningSystemDownloads can be called only once!"), 1u);
    EXPECT_EQ(GroupTasks(downloader, 1).size(), 2u);

    // Deinitialize writes the list: the next run finds both grouped downloads, and not the single one.
    downloader.Deinitialize();
    // The list in memory is empty after Deinitialize, so what the next run finds can come from the
    // file alone.
    EXPECT_TRUE(GroupTasks(downloader, 1).empty());
    CHttpDownloader nextRun;
    nextRun.LoadGroupsQueue();
    EXPECT_EQ(Files(GroupTasks(nextRun, 1)),
              (std::vector<std::string>{"maps/loaded.map.partial", "maps/early.map.partial"}));
    EXPECT_TRUE(GroupTasks(nextRun, 0).empty());
}
}  // namespace
