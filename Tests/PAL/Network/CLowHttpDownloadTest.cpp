/*
 * Runs downloads against a server on the loopback interface and checks the file, the progress
 * reports, the end signals and the saved records. A test binds a reply to a path, creates a
 * download, connects a probe, starts the transfer and waits on the probe, because the signals
 * arrive on another thread. Bytes gather in a ".part" file beside the destination, and a transfer
 * that breaks off leaves them there for a later start. Many tests therefore run in two steps: a
 * cut-off transfer first, then a second start against a changed reply. The probe has to be
 * connected before the start, or early signals would be missed.
 */
#include "PAL/Network/CLowHttp.h"
#include "PAL/Network/CLowHttpDownload.h"
#include "PAL/Network/Internal/CHttpDownloadRecords.h"
#include "PAL/Network/Internal/CHttpDownloadRegistry.h"

#include "Support/Patterns/Patterns.h"
#include "Support/Roots/ScopedMorvaRoots.h"
#include "Support/Servers/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace
{
using namespace std::chrono_literals;
using MorvaTest::HttpReply;
using MorvaTest::LoopbackHttpServer;
using PalInternal::CHttpDownloadRecords;
using PalInternal::CHttpDownloadRegistry;

constexpr const char* kDestination = "maps/at/at.zip";

using Headers = std::vector<std::pair<std::string, std::string>>;
// A strong ETag. It is the default version of both the cut-off reply and the reply with ranges, so
// a continuation matches unless a test passes other headers.
const Headers kFirstVersion = {{"ETag", "\"v1\""}};

// Bytes that differ at every position, so that a part in the wrong place shows.
std::string Payload(size_t size)
{
    std::string bytes(size, '\0');
    // The i / 251 term breaks the 256-byte period that i * 31 alone would have: byte 0 is 0, while
    // byte 256 is (7936 + 1) & 0xFF = 1. A block displaced by 256 bytes therefore differs from the
    // right one.
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 31 + i / 251) & 0xFF);
    return bytes;
}

// The last progress report of a whole payload: all of it written, all of it expected.
std::pair<uint64_t, uint64_t> Whole(const std::string& payload)
{
    return {payload.size(), payload.size()};
}

// Records what the three signals of one download report. Disconnects before it is taken apart, since the
// signals come on the HTTP layer's callback thread.
class CDownloadProbe : public sigslot::has_slots<>
{
public:
    // The download is held by reference and has to outlive the probe. Tests declare the download
    // first, so the probe is destroyed before it.
    explicit CDownloadProbe(CLowHttpDownload& download) : m_download(download)
    {
        download.m_DownloadProgress.connect(this, &CDownloadProbe::OnProgress);
        download.m_DownloadCompleted.connect(this, &CDownloadProbe::OnCompleted);
        download.m_DownloadError.connect(this, &CDownloadProbe::OnError);
    }
    // The sigslot base class would disconnect too, but only after this class's mutex and vectors
    // are gone. A signal arriving in between would use destroyed members.
    ~CDownloadProbe() override
    {
        m_download.m_DownloadProgress.disconnect(this);
        m_download.m_DownloadCompleted.disconnect(this);
        m_download.m_DownloadError.disconnect(this);
    }

    // Returns true at once if the end came before the call, since the predicate looks at the
    // counts and not at the notification alone. False means that neither signal came in time. The
    // counts are not reset, so a second run of the same download needs a new probe.
    bool WaitForEnd(std::chrono::milliseconds timeout = 10s)
    {
        std::unique_lock lock(m_mutex);
        return m_ended.wait_for(lock, timeout, [this] { return m_completions + m_errors > 0; });
    }
    int Completions() const { return Locked(m_completions); }
    int Errors() const { return Locked(m_errors); }
    std::vector<std::pair<uint64_t, uint64_t>> Progress() const { return Locked(m_progress); }
    // Error and detail are stored as one pair under one lock, so a caller gets both from the same
    // report.
    std::pair<int32_t, int32_t> LastError() const { return Locked(m_lastError); }

private:
    void OnProgress(CLowHttpDownload*, uint64_t written, uint64_t expected)
    {
        std::lock_guard lock(m_mutex);
        m_progress.emplace_back(written, expected);
    }
    void OnCompleted(CLowHttpDownload*)
    {
        std::lock_guard lock(m_mutex);
        ++m_completions;
        m_ended.notify_all();
    }
    void OnError(CLowHttpDownload*, const CLowHttpDownload::EHttpDownloadError& error, int32_t detail)
    {
        std::lock_guard lock(m_mutex);
        ++m_errors;
        m_lastError = {error, detail};
        m_ended.notify_all();
    }
    // The reference is bound without the lock, but the value is read under it: the returned copy
    // is made before the lock is released. Returning a reference instead would let a caller read
    // while the callback thread writes.
    template <class T> T Locked(const T& value) const
    {
        std::lock_guard lock(m_mutex);
        return value;
    }

    CLowHttpDownload& m_download;
    mutable std::mutex m_mutex;
    std::condition_variable m_ended;
    int m_completions = 0;
    int m_errors = 0;
    std::pair<int32_t, int32_t> m_lastError{0, 0};
    std::vector<std::pair<uint64_t, uint64_t>> m_progress;
};

// A download layer of its own for each test, as a fresh start of the program would have.
class CLowHttpDownloadTest : public ::testing::Test
{
protected:
    // Initialize brings back downloads from the saved records, so a second call within one test
    // acts as a restart that finds what the first registry left. A short stall timeout lets a
    // silent transfer end quickly. The callback is empty because the tests wait on the download's
    // signals.
    std::shared_ptr<CHttpDownloadRegistry> StartProgram(std::chrono::milliseconds stallTimeout = 10s)
    {
        auto registry = std::make_shared<CHttpDownloadRegistry>(stallTimeout);
        registry->Initialize([] {});
        return registry;
    }

    std::vector<std::shared_ptr<CLowHttpDownload>> Listed(CHttpDownloadRegistry& registry)
    {
        std::vector<std::shared_ptr<CLowHttpDownload>> downloads;
        registry.AppendAll(downloads);
        return downloads;
    }

    // Tests rely on an empty string when no file was written, so the result does not tell a
    // missing file from an empty one.
    std::string Destination() const { return m_roots.Folder().ReadFile(std::string("data/") + kDestination); }
    std::string Partial() const { return m_roots.Folder().ReadFile(std::string("data/") + kDestination + ".part"); }
    // Needed beside Partial() because a transfer that got no bytes still leaves an empty ".part"
    // file, which reads the same as none.
    bool PartialExists() const { return m_roots.Folder().Exists(std::string("data/") + kDestination + ".part"); }

    // A download that the server cuts off after cut bytes of the payload: its error came and the bytes are kept.
    std::shared_ptr<CLowHttpDownload> StartCutOff(CHttpDownloadRegistry& registry, const std::string& payload,
                                                  size_t cut, const Headers& version = kFirstVersion)
    {
        // The reply announces the whole payload but stops after cut bytes, so cut has to be
        // smaller than the payload for the transfer to fail.
        HttpReply reply = HttpReply::Answer(200, payload, version);
        reply.cutAfter = cut;
        m_server.Serve("/pack", reply);
        auto download = CLowHttp::HttpDownloadCreate(m_server.Url("/pack"), kDestination, /*bPersistent=*/true);
        CDownloadProbe probe(*download);
        // EXPECT is used throughout because gtest's ASSERT macros need a function that returns
        // void. A failure here is reported, but the calling test goes on.
        EXPECT_TRUE(registry.Start(download));
        EXPECT_TRUE(probe.WaitForEnd());
        EXPECT_EQ(probe.Errors(), 1);
        // Unfinished is what separates a broken-off transfer from a refused one: it may be started
        // again and continue. The probe here ends with the function, so the caller's own probe
        // counts the second run alone.
        EXPECT_FALSE(download->m_bFinished);
        EXPECT_EQ(Partial(), payload.substr(0, cut));
        return download;
    }

    // Replaces the reply bound to "/pack", usually the cut-off one, so that the next start can get
    // the rest of the file.
    void ServeWithRanges(const std::string& payload, const Headers& version = kFirstVersion)
    {
        HttpReply reply = HttpReply::Answer(200, payload, version);
        reply.ranges = true;
        m_server.Serve("/pack", reply);
    }

    MorvaTest::ScopedMorvaRoots m_roots;
    LoopbackHttpServer m_server;
};

TEST_F(CLowHttpDownloadTest, DeliversTheFileThroughThePublicCallsAndReportsProgress)
{
    const std::string payload = Payload(600 * 1024);
    m_server.Serve("/pack", HttpReply::Answer(200, payload));
    // An existing file at the destination must be replaced by the finished download, not block it
    // or be appended to.
    m_roots.Folder().WriteFile(std::string("data/") + kDestination, "an older package");
    CLowHttp::HttpDownloadInitialize([] {});

    auto download = CLowHttp::HttpDownloadCreate(m_server.Url("/pack"), m_roots.Writable(kDestination),
                                                 /*bPersistent=*/true);
    // The path from m_roots.Writable is stored relative to the root, with its leading slash left
    // on.
    EXPECT_EQ(download->m_strPath, std::string("/") + kDestination);
    CDownloadProbe probe(*download);
    ASSERT_TRUE(CLowHttp::HttpDownloadStart(download, /*bBackground=*/true));
    ASSERT_TRUE(probe.WaitForEnd());

    EXPECT_EQ(probe.Completions(), 1);
    EXPECT_EQ(probe.Errors(), 0);
    EXPECT_TRUE(download->m_bFinished);
    EXPECT_EQ(Destination(), payload);
    EXPECT_FALSE(PartialExists());
    // One report per whole percentage at most, rising to the whole size.
    const auto progress = probe.Progress();
    ASSERT_GT(progress.size(), 1u);
    // Whole percentages run from 0 to 100, which makes 101 possible reports.
    EXPECT_LE(progress.size(), 101u);
    EXPECT_EQ(progress.back(), Whole(payload));
    // Compares whole percentages, not bytes. Of 614400 bytes one percent is 6144, so reports at
    // 6144 and 12287 would both be 1 and fail the check, while 6144 and 12288 give 1 and 2.
    for (size_t i = 1; i < progress.size(); ++i)
        EXPECT_LT(progress[i - 1].first * 100 / payload.size(), progress[i].first * 100 / payload.size());

    // Listed until closed, appended to what the vector held.
    std::vector<std::shared_ptr<CLowHttpDownload>> downloads{nullptr};
    CLowHttp::HttpGetAllDownloads(downloads);
    ASSERT_EQ(downloads.size(), 2u);
    EXPECT_EQ(downloads[1], download);
    // Completion does not delete the record of a persistent download; closing it does, and leaves
    // the delivered file in place.
    EXPECT_EQ(CHttpDownloadRecords::Load().size(), 1u);

    CLowHttp::HttpDownloadClose(download);
    downloads.clear();
    CLowHttp::HttpGetAllDownloads(downloads);
    EXPECT_TRUE(downloads.empty());
    EXPECT_TRUE(CHttpDownloadRecords::Load().empty());
    EXPECT_EQ(Destination(), payload);
}

TEST_F(CLowHttpDownloadTest, RefusedAnswersFailAndKeepTheOlderFile)
{
    auto registry = StartProgram();
    for (const int status : {404, 500, 503})
    {
        SCOPED_TRACE(status);
        m_server.Serve("/pack", HttpReply::Answer(status, "not this"));
        // Written anew for each status, so the check below shows that this refusal left the older
        // file alone.
        m_roots.Folder().WriteFile(std::string("data/") + kDestination, "kept");
        auto download = CLowHttp::HttpDownloadCreate(m_server.Url("/pack"), kDestination, /*bPersistent=*/true);
        CDownloadProbe probe(*download);
        ASSERT_TRUE(registry->Start(download));
        ASSERT_TRUE(probe.WaitForEnd());
        EXPECT_EQ(probe.Completions(), 0);
        // A stalled transfer reports the same pair. The HTTP status and m_bFinished tell the two
        // apart: a refusal has its status and is finished.
        EXPECT_EQ(probe.LastError(), std::make_pair(1, -1));
        EXPECT_EQ(download->m_nHttpStatus, status);
        EXPECT_TRUE(download->m_bFinished);
        EXPECT_EQ(Destination(), "kept");
        EXPECT_FALSE(PartialExists());
        registry->Close(download);
    }
}

TEST_F(CLowHttpDownloadTest, CutOffTransferContinuesFromTheKeptBytes)
{
    auto registry = StartProgram();
    const std::string payload = Payload(200 * 1024);
    auto download = StartCutOff(*registry, payload, 70000);
    // A transfer that broke off leaves the list; its record stays for a restart.
    EXPECT_TRUE(Listed(*registry).empty());
    EXPECT_EQ(CHttpDownloadRecords::Load().size(), 1u);

    ServeWithRanges(payload);
    CDownloadProbe probe(*download);
    ASSERT_TRUE(registry->Start(download));
    ASSERT_TRUE(probe.WaitForEnd());
    EXPECT_EQ(probe.Completions(), 1);
    // Bytes 0 to 69999 are on disk, so the first one missing is 70000. The open end asks for
    // everything after it.
    EXPECT_EQ(m_server.Requests().back().Header("range"), "bytes=70000-");
    EXPECT_EQ(Destination(), payload);
    // Progress counts the kept bytes as well: the last report is 204800 of 204800, not the 134800
    // that this transfer fetched.
    EXPECT_EQ(probe.Progress().back(), Whole(payload));
}

// A redirect's own body is not the file's, and the rest is asked for at the new place.
TEST_F(CLowHttpDownloadTest, ARedirectedTransferContinuesAtTheNewPlace)
{
    auto registry = StartProgram();
    const std::string payload = Payload(200 * 1024);
    auto download = StartCutOff(*registry, payload, 70000);
    m_server.Serve("/pack", HttpReply::Answer(302, "not the file", {{"Location", "/moved"}}));
    // The same ETag as in the cut transfer, so the bytes kept from the old place may be continued
    // at the new one.
    HttpReply moved = HttpReply::Answer(200, payload, kFirstVersion);
    moved.ranges = true;
    m_server.Serve("/moved", moved);

    CDownloadProbe probe(*download);
    ASSERT_TRUE(registry->Start(download));
    ASSERT_TRUE(probe.WaitForEnd());
    EXPECT_EQ(probe.Completions(), 1);
    EXPECT_EQ(m_server.Requests().back().target, "/moved");
    EXPECT_EQ(m_server.Requests().back().Header("range"), "bytes=70000-");
    EXPECT_EQ(Destination(), payload);
}

TEST_F(CLowHttpDownloadTest, RestartFindsTheCutOffDownloadAndContinuesIt)
{
    const std::string payload = Payload(300 * 1024);
    std::string firstKey;
    {
        // The block drops the first registry before the second one starts, so the second has just
        // the record and the kept bytes to work from.
        auto firstRun = StartProgram();
        auto download = StartCutOff(*firstRun, payload, 123457);
        firstKey = CHttpDownloadRecords::Load().begin()->first;
        EXPECT_EQ(firstKey, "1");
    }

    auto secondRun = StartProgram();
    const auto restored = Listed(*secondRun);
    ASSERT_EQ(restored.size(), 1u);
    auto download = restored[0];
    EXPECT_FALSE(download->m_bFinished);
    EXPECT_EQ(download->m_strUrl, m_server.Url("/pack"));
    EXPECT_EQ(download->m_strPath, kDestination);
    auto records = CHttpDownloadRecords::Load();
    ASSERT_EQ(records.size(), 1u);
    // The restored record moves from "1" to a new key, "removed-" and a random (version 4) UUID.
    // The new registry hands out "1" again, and a record left under that key would clash with it.
    EXPECT_TRUE(MorvaTest::MatchesWhole(records.begin()->first,
                                        "removed-[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}"));
    // A record's value is the destination and the URL, joined by a bar.
    EXPECT_EQ(records.begin()->second, std::string(kDestination) + "|" + m_server.Url("/pack"));

    ServeWithRanges(payload);
    CDownloadProbe probe(*download);
    ASSERT_TRUE(secondRun->Start(download));
    ASSERT_TRUE(probe.WaitForEnd());
    EXPECT_EQ(probe.Completions(), 1);
    EXPECT_EQ(m_server.Requests().back().Header("range"), "bytes=123457-");
    EXPECT_EQ(Destination(), payload);
    // The transfer's record replaced the restored one.
    records = CHttpDownloadRecords::Load();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records.begin()->first, "1");
}

TEST_F(CLowHttpDownloadTest, AnswersThatDoNotContinueTheKeptBytes)
{
    struct Case
    {
        const char* name;
        std::function<HttpReply(const std::string&)> reply;
        bool bCompleted;
        std::string destination;  // filled in below from the payload when completed
    };
    const std::string payload = Payload(50 * 1024);
    // All three start from 1000 kept bytes. The last reply says that the file has just 5 bytes, so
    // there is nothing to continue from. None of the three may leave a ".part" file behind.
    const std::vector<Case> cases = {
        // The server ignores the range and sends everything: the file starts anew.
        {"whole body", [](const std::string& body) { return HttpReply::Answer(200, body); }, true, payload},
        // A part that does not start where the kept bytes end would corrupt the file.
        {"wrong range",
         [](const std::string& body)
         {
             // With a payload of 51200 bytes this says "bytes 10-51199/51200". Appended after the
             // 1000 kept bytes, it would repeat bytes 10 to 999.
             return HttpReply::Answer(206, body.substr(10),
                                      {{"Content-Range", "bytes 10-" + std::to_string(body.size() - 1) + "/" +
                                                             std::to_string(body.size())}});
         },
         false, ""},
        {"range past the end",
         [](const std::string&) { return HttpReply::Answer(416, "", {{"Content-Range", "bytes */5"}}); }, false, ""},
    };
    auto registry = StartProgram();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto download = StartCutOff(*registry, payload, 1000);
        m_server.Serve("/pack", c.reply(payload));
        CDownloadProbe probe(*download);
        ASSERT_TRUE(registry->Start(download));
        ASSERT_TRUE(probe.WaitForEnd());
        EXPECT_EQ(probe.Completions(), c.bCompleted ? 1 : 0);
        // Refused continuations are finished too: their kept bytes are gone, so a later start
        // would have nothing to resume.
        EXPECT_TRUE(download->m_bFinished);
        EXPECT_FALSE(PartialExists());
        EXPECT_EQ(Destination(), c.destination);
        registry->Close(download);
        // Clears the payload that a completed case left, or the next case, which expects an empty
        // destination, would find it.
        m_roots.Folder().WriteFile(std::string("data/") + kDestination, "");
    }
}

TEST_F(CLowHttpDownloadTest, ContinuesOnlyTheVersionItsKeptBytesCameFrom)
{
    struct Case
    {
        const char* name;
        Headers first;        // the version of the cut transfer
        Headers second;       // the version at the URL when it continues
        std::string ifRange;  // empty: the whole file is asked for again
    };
    const Headers date = {{"Last-Modified", "Tue, 15 Nov 1994 08:12:31 GMT"}};
    const Headers secondVersion = {{"ETag", "\"v2\""}};
    // The validator of the cut transfer decides, sent as "If-Range". A changed file makes the
    // server send everything, and the download starts anew. With no validator, or a weak ETag that
    // does not vouch for equal bytes, no range is asked for at all.
    const Case cases[] = {
        {"same ETag", kFirstVersion, kFirstVersion, "\"v1\""},
        {"same date", date, date, "Tue, 15 Nov 1994 08:12:31 GMT"},
        {"changed file", kFirstVersion, secondVersion, "\"v1\""},
        {"no validator", {}, secondVersion, ""},
        {"weak ETag", {{"ETag", "W/\"v1\""}}, secondVersion, ""},
    };
    const std::string first = Payload(60 * 1024);
    // Four bytes in front shift everything after them. The first 20000 bytes of the old file
    // joined to the new one's tail would still have the right size, 61444, so just a comparison of
    // the contents shows the mix.
    const std::string second = "new " + first;
    auto registry = StartProgram();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto download = StartCutOff(*registry, first, 20000, c.first);
        const std::string current = c.second == c.first ? first : second;
        ServeWithRanges(current, c.second);
        CDownloadProbe probe(*download);
        ASSERT_TRUE(registry->Start(download));
        ASSERT_TRUE(probe.WaitForEnd());
        EXPECT_EQ(probe.Completions(), 1);
        const auto asked = m_server.Requests().back();
        EXPECT_EQ(asked.Header("if-range"), c.ifRange);
        EXPECT_EQ(asked.Header("range"), c.ifRange.empty() ? "" : "bytes=20000-");
        // Never the head of one version with the tail of another.
        EXPECT_TRUE(Destination() == current);
        // The validator is stored beside the partial file and has to go with it. One left behind
        // could vouch for the bytes of some later transfer.
        EXPECT_FALSE(m_roots.Folder().Exists(std::string("data/") + kDestination + ".part.validator"));
        registry->Close(download);
    }
}

TEST_F(CLowHttpDownloadTest, PartOfAnotherVersionIsRefused)
{
    // A server that ignores "If-Range" and sends the rest of a file that changed.
    const std::string first = Payload(60 * 1024);
    const std::string second = "new " + first;
    auto registry = StartProgram();
    auto download = StartCutOff(*registry, first, 20000);
    // The range is exactly the one asked for, "bytes 20000-61443/61444", so the differing ETag is
    // the one sign that this part belongs to another version.
    m_server.Serve("/pack", HttpReply::Answer(206, second.substr(20000),
                                              {{"ETag", "\"v2\""},
                                               {"Content-Range", "bytes 20000-" + std::to_string(second.size() - 1) +
                                                                     "/" + std::to_string(second.size())}}));
    CDownloadProbe probe(*download);
    ASSERT_TRUE(registry->Start(download));
    ASSERT_TRUE(probe.WaitForEnd());
    EXPECT_EQ(probe.Completions(), 0);
    EXPECT_EQ(probe.LastError(), std::make_pair(1, -1));
    EXPECT_FALSE(PartialExists());
    EXPECT_TRUE(Destination().empty());
}

TEST_F(CLowHttpDownloadTest, StalledTransferBreaksOffAndKeepsItsBytes)
{
    // The timeout is far below the probe's 10 seconds, so the stall is reported before the wait
    // gives up.
    auto registry = StartProgram(/*stallTimeout=*/300ms);
    m_server.Serve("/pack", HttpReply::Act(HttpReply::EAction::Silence));
    auto download = CLowHttp::HttpDownloadCreate(m_server.Url("/pack"), kDestination, /*bPersistent=*/true);
    CDownloadProbe probe(*download);
    ASSERT_TRUE(registry->Start(download));
    ASSERT_TRUE(probe.WaitForEnd());
    EXPECT_EQ(probe.LastError(), std::make_pair(1, -1));
    EXPECT_EQ(download->m_nHttpStatus, 0);  // no answer came
    EXPECT_FALSE(download->m_bFinished);
    // The server sent nothing, so the partial file exists before any answer arrives.
    EXPECT_TRUE(PartialExists());
}

TEST_F(CLowHttpDownloadTest, UnknownSizeReportsTheBytesWrittenAsExpected)
{
    auto registry = StartProgram();
    const std::string payload = Payload(100 * 1024);
    HttpReply reply = HttpReply::Answer(200, payload);
    // Without a length the total is unknown until the end, so each report gives the bytes written
    // so far as both numbers.
    reply.noLength = true;
    m_server.Serve("/pack", reply);
    auto download = CLowHttp::HttpDownloadCreate(m_server.Url("/pack"), kDestination, /*bPersistent=*/false);
    CDownloadProbe probe(*download);
    ASSERT_TRUE(registry->Start(download));
    ASSERT_TRUE(probe.WaitForEnd());
    EXPECT_EQ(probe.Completions(), 1);
    EXPECT_EQ(Destination(), payload);
    const auto progress = probe.Progress();
    ASSERT_FALSE(progress.empty());
    for (const auto& [written, expected] : progress)
        EXPECT_EQ(written, expected);
    EXPECT_EQ(progress.back().first, payload.size());
    // Not persistent: nothing recorded.
    EXPECT_TRUE(CHttpDownloadRecords::Load().empty());
}

TEST_F(CLowHttpDownloadTest, ClosingARunningDownloadDropsItsBytesAndRecord)
{
    auto registry = StartProgram();
    m_server.Serve("/pack", HttpReply::Act(HttpReply::EAction::Silence));
    auto download = CLowHttp::HttpDownloadCreate(m_server.Url("/pack"), kDestination, /*bPersistent=*/true);
    CDownloadProbe probe(*download);
    ASSERT_TRUE(registry->Start(download));
    // Makes sure that the transfer is under way, so that Close has to stop it and not merely drop
    // a download that has not connected yet.
    ASSERT_TRUE(m_server.WaitForRequests(1));
    EXPECT_EQ(CHttpDownloadRecords::Load().size(), 1u);

    registry->Close(download);
    EXPECT_FALSE(PartialExists());
    EXPECT_TRUE(CHttpDownloadRecords::Load().empty());
    EXPECT_TRUE(Listed(*registry).empty());
    // Closing is silent: neither completion nor error may follow. The wait gives a late signal
    // time to show up.
    EXPECT_FALSE(probe.WaitForEnd(300ms));
    // Nothing comes back at the next start.
    EXPECT_TRUE(Listed(*StartProgram()).empty());
}

TEST_F(CLowHttpDownloadTest, RestoresRecordsWhoseTransferEndedAsFinished)
{
    // The first record has no partial file beside its destination, and comes back as finished. The
    // second cannot be split into path and URL, so it is not listed, but it stays in the records
    // unchanged.
    CHttpDownloadRecords::Save({{"7", "maps/de.zip|http://127.0.0.1:1/de"}, {"8", "no bar here"}});
    auto registry = StartProgram();
    const auto restored = Listed(*registry);
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_TRUE(restored[0]->m_bFinished);
    EXPECT_EQ(restored[0]->m_strPath, "maps/de.zip");
    const auto records = CHttpDownloadRecords::Load();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records.count("7"), 0u);
    EXPECT_EQ(records.at("8"), "no bar here");
    // The map is sorted by key and 'r' comes after '8', so the renamed record is the last one.
    EXPECT_TRUE(records.rbegin()->first.starts_with("removed-"));

    // Closing it deletes the record under its new key.
    registry->Close(restored[0]);
    EXPECT_EQ(CHttpDownloadRecords::Load().size(), 1u);
}

TEST_F(CLowHttpDownloadTest, StartRefusesWhatCannotRunAndRunsOnce)
{
    // A silent server keeps the transfer running, which the checks for a second start and for
    // stopping need.
    m_server.Serve("/pack", HttpReply::Act(HttpReply::EAction::Silence));
    CHttpDownloadRegistry notInitialized;
    auto download = CLowHttp::HttpDownloadCreate(m_server.Url("/pack"), kDestination, /*bPersistent=*/false);
    EXPECT_FALSE(notInitialized.Start(download));
    EXPECT_FALSE(notInitialized.Start(nullptr));
    notInitialized.Close(nullptr);

    auto registry = StartProgram();
    // A URL with a space in its host and a destination that leaves the root are both refused by
    // Start itself, with no signal to wait for.
    EXPECT_FALSE(registry->Start(CLowHttp::HttpDownloadCreate("http://exa mple.org/x", kDestination, false)));
    EXPECT_FALSE(registry->Start(CLowHttp::HttpDownloadCreate(m_server.Url("/pack"), "../outside.zip", false)));
    ASSERT_TRUE(registry->Start(download));
    // Starting a running download again succeeds but does nothing more: no second request reaches
    // the server within 200 ms, and the list still holds one entry.
    EXPECT_TRUE(registry->Start(download));
    ASSERT_TRUE(m_server.WaitForRequests(1));
    EXPECT_FALSE(m_server.WaitForRequests(2, 200ms));
    EXPECT_EQ(Listed(*registry).size(), 1u);

    // Stopped transfers keep their bytes; nothing starts until initialised again.
    registry->Deinitialize();
    EXPECT_FALSE(registry->Start(download));
    EXPECT_TRUE(PartialExists());
}
}  // namespace
