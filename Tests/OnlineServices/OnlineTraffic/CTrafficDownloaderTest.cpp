/*
 * Drives the traffic downloader against a loopback HTTP server and checks both sides of an
 * exchange: the request the server recorded and the future the caller got. The fixture connects a
 * session, makes the downloader on the engine thread and sends requests from there, while the test
 * thread waits for replies. Two kinds of failure are told apart by the message in the future: an
 * exchange that went wrong gives the time-out text, and a request that was refused or dropped
 * gives "broken_promise". FormParts takes posted bodies apart so that single fields can be
 * compared.
 */
#include "OnlineServices/OnlineTraffic/Source/CTrafficDownloader.h"

#include "Library/Source/Http/HttpRequest/CHttpContent.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Online/OnlineTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using MorvaTest::HttpRecordedRequest;
using MorvaTest::HttpReply;
using Online::CTrafficDownloader;
using Online::ISDKOnline;
using namespace std::chrono_literals;

namespace
{
// One part of a multipart form body: its header lines and its content.
struct TFormPart
{
    std::string headers;
    std::string content;
};

// The parts by field name, as the boundary of every multipart body divides them.
std::map<std::string, TFormPart> FormParts(const std::string& body)
{
    const std::string delimiter = "--" + std::string(Library::CHttpContent::ms_strBoundary.GetBuffer());
    std::map<std::string, TFormPart> parts;
    // Each part lies between two delimiters. With the boundary B a body reads "--B", line break,
    // part, line break, "--B--". The loop cuts out the part, and start = end + 2 then puts it on
    // the next "--B". After the closing one no delimiter follows, so end is npos and the loop
    // stops.
    size_t start = body.find(delimiter);
    while (start != std::string::npos)
    {
        start += delimiter.size() + 2;  // the line break after the boundary
        const size_t end = body.find("\r\n" + delimiter, start);
        if (end == std::string::npos)
            break;
        const std::string part = body.substr(start, end - start);
        const size_t headersEnd = part.find("\r\n\r\n");
        // The 6 is the length of name=" with its quote. The first hit is the field's name, because
        // in a file part the filename comes after it. Every part must have a name.
        const size_t nameStart = part.find("name=\"") + 6;
        // An empty part ends right after the blank line, where substr gives an empty string. A
        // repeated name would replace the earlier part, so the size of the map counts different
        // names.
        parts[part.substr(nameStart, part.find('"', nameStart) - nameStart)] =
            TFormPart{part.substr(0, headersEnd), part.substr(headersEnd + 4)};
        start = end + 2;
    }
    return parts;
}

std::string Text(const std::vector<unsigned char>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// Connected with the token "T0K3N" and a downloader made on the engine thread.
class CTrafficDownloaderTest : public COnlineTest
{
protected:
    void SetUp() override
    {
        COnlineTest::SetUp();
        Connect("T0K3N");
        OnDispatcher([this] { m_downloader = std::make_unique<CTrafficDownloader>(); });
    }
    void TearDown() override
    {
        OnDispatcher([this] { m_downloader.reset(); });
        COnlineTest::TearDown();
    }

    CTrafficDownloader::Reply RequestUrls(const std::vector<int>& cells)
    {
        CTrafficDownloader::Reply reply;
        // The fixed "1" and "4" come back in the form as gcid and ver. The lambda writes to a
        // local, so it has to be finished when OnDispatcher returns; the reply itself may still be
        // pending.
        OnDispatcher([&] { reply = m_downloader->DownloadTrafficUrls(m_server.Url("/api/traffic").c_str(), "D3V1C3",
                                                                     "1", "4", cells); });
        return reply;
    }
    CTrafficDownloader::Reply RequestFile(const std::string& path)
    {
        CTrafficDownloader::Reply reply;
        OnDispatcher([&] { reply = m_downloader->DownloadTraffic(m_server.Url(path).c_str()); });
        return reply;
    }
    HttpRecordedRequest OnlyRequest() const
    {
        const std::vector<HttpRecordedRequest> requests = m_server.Requests();
        // A fatal assertion can't be used in a method that returns a value, so a missing request
        // is reported here and an empty one is returned.
        EXPECT_EQ(requests.size(), 1u);
        return requests.empty() ? HttpRecordedRequest() : requests.front();
    }

    std::unique_ptr<CTrafficDownloader> m_downloader;
};

TEST_F(CTrafficDownloaderTest, UrlRequestPostsTheCellsAsLittleEndianWordsWithTheToken)
{
    CLogCapture log;
    m_server.Serve("/api/traffic", HttpReply::Answer(200, "{\"urls\":[]}"));
    EXPECT_EQ(Text(TakeInTime(RequestUrls({3145745, -1}))), "{\"urls\":[]}");

    const HttpRecordedRequest request = OnlyRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.Header("authorization"), "Bearer T0K3N");
    EXPECT_EQ(request.Header("content-type"),
              "multipart/form-data; boundary=" + std::string(Library::CHttpContent::ms_strBoundary.GetBuffer()));
    std::map<std::string, TFormPart> parts = FormParts(request.body);
    ASSERT_EQ(parts.size(), 6u);
    EXPECT_EQ(parts["device"].content, "D3V1C3");
    EXPECT_EQ(parts["gcid"].content, "1");
    EXPECT_EQ(parts["ver"].content, "4");
    EXPECT_EQ(parts["os"].content, "linux");
    EXPECT_EQ(parts["appversion"].content, "SDK1.0");
    EXPECT_EQ(parts["morva_file"].headers,
              "Content-Disposition: form-data; name=\"morva_file\"; filename=\"filename\"\r\n"
              "Content-Type: application/octet-stream");
    // 3145745 is 0x00300011, so its bytes from the low end are 11 00 30 00; -1 gives four FF. The
    // length 8 is needed because a plain C string would end at the first zero byte, after 11.
    EXPECT_EQ(parts["morva_file"].content, std::string("\x11\x00\x30\x00\xFF\xFF\xFF\xFF", 8));
    EXPECT_EQ(log.CountContaining("T0K3N"), 0u);
}

TEST_F(CTrafficDownloaderTest, UrlRequestWithoutCellsHasAnEmptyFilePart)
{
    m_server.Serve("/api/traffic", HttpReply::Answer(200, ""));
    EXPECT_TRUE(TakeInTime(RequestUrls({})).empty());
    std::map<std::string, TFormPart> parts = FormParts(OnlyRequest().body);
    // Without this check a missing file part would pass, because operator[] makes an empty one.
    ASSERT_EQ(parts.count("morva_file"), 1u);
    EXPECT_EQ(parts["morva_file"].content, "");
}

TEST_F(CTrafficDownloaderTest, LongTermRequestPostsTheCountryCodes)
{
    m_server.Serve("/api/longtermtraffic", HttpReply::Answer(200, "{}"));
    CTrafficDownloader::Reply reply;
    OnDispatcher([&] { reply = m_downloader->DownloadLongTermTrafficUrls(
                           m_server.Url("/api/longtermtraffic").c_str(), "D3V1C3", "4",
                           {Library::CIso("deu"), Library::CIso("aut05")}); });
    EXPECT_EQ(Text(TakeInTime(reply)), "{}");

    const HttpRecordedRequest request = OnlyRequest();
    EXPECT_EQ(request.Header("authorization"), "Bearer T0K3N");
    std::map<std::string, TFormPart> parts = FormParts(request.body);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts["device"].content, "D3V1C3");
    EXPECT_EQ(parts["ver"].content, "4");
    EXPECT_EQ(parts["morva_file"].content, "deu,aut05");
    EXPECT_EQ(CTrafficDownloader::FormatCountryCodes({}), "");
}

TEST_F(CTrafficDownloaderTest, TrafficFileIsAPlainGetWithoutTheToken)
{
    // The bytes include zeros, so the length is given; otherwise just the first byte would be
    // served and compared.
    const std::string packed("\x5D\x00\x00\x02\x00\xFF\x00", 7);
    m_server.Serve("/files/cell.bin", HttpReply::Answer(200, packed));
    EXPECT_EQ(Text(TakeInTime(RequestFile("/files/cell.bin?k=1"))), packed);

    const HttpRecordedRequest request = OnlyRequest();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "/files/cell.bin?k=1");
    EXPECT_EQ(request.Header("authorization"), "");
    EXPECT_EQ(request.body, "");
}

TEST_F(CTrafficDownloaderTest, EveryFailedExchangeFailsTheFutureAlike)
{
    // Silence ends at the time-out the session hands every online client.
    OnDispatcher([this] { m_session.m_OnlineServicesTimeoutChanged.emit(300, 0); });
    HttpReply cut = HttpReply::Answer(200, std::string(1000, 'x'));
    cut.cutAfter = 100;
    const struct
    {
        const char* name;
        HttpReply reply;
    } cases[] = {
        {"not found", HttpReply::Answer(404, "gone")},
        {"server error", HttpReply::Answer(500, "oops")},
        {"body cut short", cut},
        {"garbage", HttpReply::Raw("NOT HTTP AT ALL\r\n\r\n")},
        {"reset", HttpReply::Act(HttpReply::EAction::Reset)},
        {"silence", HttpReply::Act(HttpReply::EAction::Silence)},
    };
    size_t sent = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The first path gets 0 and sent then becomes 1, so it equals the number of requests the
        // server should have seen by the end of the round. A path of its own keeps each reply
        // apart from the others.
        const std::string path = "/files/case" + std::to_string(sent++);
        m_server.Serve(path, c.reply);
        const CTrafficDownloader::Reply reply = RequestFile(path);
        ASSERT_TRUE(ResolvesInTime(reply, 10s));
        EXPECT_EQ(MessageOf(reply.GetException()), "Traffic request timout");
        // Shows that the request really left, so the failure comes from the exchange and not from
        // a refusal.
        EXPECT_TRUE(m_server.WaitForRequests(sent));
    }
    // Not refused: the address requests fail the same way.
    m_server.Serve("/api/traffic", HttpReply::Answer(503, ""));
    const CTrafficDownloader::Reply urls = RequestUrls({1});
    ASSERT_TRUE(ResolvesInTime(urls, 10s));
    EXPECT_EQ(MessageOf(urls.GetException()), "Traffic request timout");
}

TEST_F(CTrafficDownloaderTest, RefusedRequestBreaksItsPromise)
{
    m_server.Serve("/files/cell.bin", HttpReply::Answer(200, "data"));
    for (const ISDKOnline::EOnlineStatus status : {ISDKOnline::Offline, ISDKOnline::NoSession})
    {
        SCOPED_TRACE(testing::Message() << "status " << status);
        SetStatus(status);
        const CTrafficDownloader::Reply reply = RequestFile("/files/cell.bin");
        ASSERT_TRUE(ResolvesInTime(reply, 1s));
        EXPECT_EQ(MessageOf(reply.GetException()), "broken_promise");
    }
    // Waits 150 ms, so that a request sent a little late would still be noticed.
    EXPECT_FALSE(m_server.WaitForRequests(1, 150ms));
}

TEST_F(CTrafficDownloaderTest, HeldRequestGoesOnceConnected)
{
    m_server.Serve("/files/cell.bin", HttpReply::Answer(200, "data"));
    SetStatus(ISDKOnline::Connecting);
    const CTrafficDownloader::Reply reply = RequestFile("/files/cell.bin");
    // Connecting holds a request back where Offline and NoSession end it; the same future is
    // filled once the status changes.
    EXPECT_FALSE(ResolvesInTime(reply, 150ms));
    SetStatus(ISDKOnline::Connected);
    EXPECT_EQ(Text(TakeInTime(reply)), "data");
}

TEST_F(CTrafficDownloaderTest, LosingTheSessionCancelsWaitingAndSentRequests)
{
    m_server.Serve("/files/hang", HttpReply::Act(HttpReply::EAction::Silence));
    m_server.Serve("/files/next", HttpReply::Answer(200, "data"));
    const CTrafficDownloader::Reply sent = RequestFile("/files/hang");
    const CTrafficDownloader::Reply waiting = RequestFile("/files/next");
    // The first request must be out before the session goes, or the test would cover two waiting
    // ones. The second stays behind the unanswered first, which the count of one at the end
    // confirms.
    ASSERT_TRUE(m_server.WaitForRequests(1));
    SetStatus(ISDKOnline::NoSession);
    for (const CTrafficDownloader::Reply* reply : {&sent, &waiting})
    {
        ASSERT_TRUE(ResolvesInTime(*reply, 10s));
        EXPECT_EQ(MessageOf(reply->GetException()), "broken_promise");
    }
    EXPECT_EQ(m_server.Requests().size(), 1u);
}

TEST_F(CTrafficDownloaderTest, DestroyedDownloaderBreaksThePromisesOfItsRequests)
{
    m_server.Serve("/files/hang", HttpReply::Act(HttpReply::EAction::Silence));
    const CTrafficDownloader::Reply sent = RequestFile("/files/hang");
    const CTrafficDownloader::Reply waiting = RequestFile("/files/hang");
    ASSERT_TRUE(m_server.WaitForRequests(1));
    // The replies live in the test, so they outlast the downloader and can show what its end does
    // to a sent request and to a waiting one.
    OnDispatcher([this] { m_downloader.reset(); });
    for (const CTrafficDownloader::Reply* reply : {&sent, &waiting})
    {
        ASSERT_TRUE(ResolvesInTime(*reply, 10s));
        EXPECT_EQ(MessageOf(reply->GetException()), "broken_promise");
    }
}
}  // namespace
