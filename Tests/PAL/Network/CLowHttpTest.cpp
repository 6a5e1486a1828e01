/*
 * Runs CLowHttp against a loopback server inside the test process, so a test can fix the exact
 * bytes of an answer and read back what arrived at the server. A test creates and sets up a
 * request, sends it with the callback of a probe, waits for the call, then reads status, code,
 * body, headers and error text from the response the probe holds. Status and HTTP code are
 * separate results: the status tells whether an answer arrived whole, the code what the answer
 * said. Where a completion must not come, there is nothing to wait for, so those tests send a
 * later barrier request and count the calls after it.
 */
#include "PAL/Network/CLowHttp.h"

#include "PAL/Network/HttpCompletionProbe.h"
#include "Support/Samples/CompressedFixtures.h"
#include "Support/Servers/LoopbackHttpServer.h"
#include "Support/Servers/TestCertificate.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
using namespace std::chrono_literals;
using MorvaTest::HttpReply;
using MorvaTest::LoopbackHttpServer;
using PalTest::CCompletionProbe;

// The returned handle is needed only to act on the request later, such as to cancel it. Many tests
// drop it at once and still expect the completion, so a request in flight must not depend on the
// caller's reference.
std::shared_ptr<CLowHttpRequest> Send(const std::string& url, CCompletionProbe& probe,
                                      const std::string& method = "GET")
{
    auto request = CLowHttp::HttpRequestCreate(url, method);
    CLowHttp::HttpRequestSend(request, probe.Callback());
    return request;
}

// A request the server received and keeps waiting for an answer.
std::shared_ptr<CLowHttpRequest> SendUnanswered(LoopbackHttpServer& server, CCompletionProbe& probe)
{
    server.Serve("/silent", HttpReply::Act(HttpReply::EAction::Silence));
    // Counted before the send, so the wait below is for this request and not met by earlier ones:
    // with 3 already received it waits for the fourth.
    const size_t before = server.Requests().size();
    auto request = Send(server.Url("/silent"), probe);
    // EXPECT and not ASSERT, because the ASSERT macros of GoogleTest return without a value and so
    // do not compile in a function that returns one.
    EXPECT_TRUE(server.WaitForRequests(before + 1));
    return request;
}

// Completions run one after another on one thread: once a later request completed, an earlier one that
// was going to call its completion has done so.
void WaitForEarlierCompletions(LoopbackHttpServer& server)
{
    server.Serve("/barrier", HttpReply::Answer(200, ""));
    CCompletionProbe barrier;
    Send(server.Url("/barrier"), barrier);
    // A failed ASSERT leaves only this helper. The calling test is marked as failed but carries on
    // with its next line.
    ASSERT_TRUE(barrier.WaitForCall());
}

// Copies the characters without a terminating zero, so an empty string gives an empty vector.
std::vector<unsigned char> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}
}  // namespace

// Success means that an HTTP answer came in, whatever its code: 404 and 503 are reported like 200,
// with an empty error message. A caller who cares about the outcome has to look at the code too.
TEST(CLowHttp, AnyHttpAnswerIsSuccessWithItsCodeBodyAndHeaders)
{
    struct Case
    {
        int code;
        std::string body;
    };
    LoopbackHttpServer server;
    for (const Case& c : {Case{200, "tile bytes"}, Case{404, "missing"}, Case{503, ""}})
    {
        SCOPED_TRACE(c.code);
        // Serving the same path again replaces its answer, so one server does for all the cases.
        // Set-Cookie is sent twice on purpose, for the joined value checked below.
        server.Serve("/answer", HttpReply::Answer(c.code, c.body,
                                                  {{"X-Tile", "7"}, {"Set-Cookie", "a=1"}, {"Set-Cookie", "b=2"}}));
        CCompletionProbe probe;
        Send(server.Url("/answer?x=1"), probe);
        ASSERT_TRUE(probe.WaitForCall());
        EXPECT_EQ(probe.Status(), eLowHttpStatusSuccess);
        EXPECT_EQ(CLowHttp::HttpReponseCode(probe.Response()), c.code);
        EXPECT_EQ(probe.Body(), c.body);
        // Names are matched without regard to case: the server sent X-Tile.
        EXPECT_EQ(CLowHttp::HttpResponseReadHeaderVariable(probe.Response(), "x-tile"), "7");
        // A header that occurs twice is read as one string, its values joined by a comma and a
        // space in the order they were sent.
        EXPECT_EQ(CLowHttp::HttpResponseReadHeaderVariable(probe.Response(), "Set-Cookie"), "a=1, b=2");
        EXPECT_EQ(CLowHttp::HttpResponseReadHeaderVariable(probe.Response(), "X-Missing"), "");
        EXPECT_EQ(CLowHttp::HttpResponseErrorMessage(probe.Response()), "");
        // The completion runs on a thread other than the sender's, so whatever a callback shares
        // with the sender needs synchronisation.
        EXPECT_NE(probe.Thread(), std::this_thread::get_id());
    }
    // The query reaches the server as part of the target, although the answer was registered under
    // the bare path.
    EXPECT_EQ(server.Requests().back().target, "/answer?x=1");
}

TEST(CLowHttp, SendsMethodHeadersAndBodyAsSet)
{
    LoopbackHttpServer server;
    server.Serve("/upload", HttpReply::Answer(201, "stored"));
    auto request = CLowHttp::HttpRequestCreate(server.Url("/upload"), "PUT");
    CLowHttp::HttpRequestSetHeaderVariable(request, "Content-Type", "text/plain");
    // Same name in another case: this value has to take the place of text/plain, not travel beside
    // it.
    CLowHttp::HttpRequestSetHeaderVariable(request, "content-type", "application/json");
    CLowHttp::HttpRequestSetHeaderVariable(request, "X-Empty", "");
    // Neither may smuggle a header line of its own into the request.
    CLowHttp::HttpRequestSetHeaderVariable(request, "X-Evil", "1\r\nX-Injected: yes");
    // Here the line break sits in the name, above in the value. Both headers are to be dropped
    // whole and not cut at the break, which is why x-evil is expected to be empty below and not
    // "1".
    CLowHttp::HttpRequestSetHeaderVariable(request, "X-Evil: 1\r\nX-Injected", "yes");
    CLowHttp::HttpRequestSetContent(request, Bytes("{\"a\":1}"));
    CCompletionProbe probe;
    CLowHttp::HttpRequestSend(request, probe.Callback());
    ASSERT_TRUE(probe.WaitForCall());
    EXPECT_EQ(CLowHttp::HttpReponseCode(probe.Response()), 201);

    const auto sent = server.Requests().at(0);
    EXPECT_EQ(sent.method, "PUT");
    EXPECT_EQ(sent.body, "{\"a\":1}");
    EXPECT_EQ(sent.Header("content-type"), "application/json");
    EXPECT_EQ(sent.Header("x-empty"), "");
    EXPECT_EQ(sent.Header("x-evil"), "");
    EXPECT_EQ(sent.Header("x-injected"), "");
    // libcurl can add "Expect: 100-continue" to an upload by itself and then hold the body back
    // until the server reacts. No such header may go out.
    EXPECT_EQ(sent.Header("expect"), "");
}

TEST(CLowHttp, MethodsWithAndWithoutBody)
{
    struct Case
    {
        std::string method;
        std::string content;
        std::string sentLength;  // the Content-Length the server saw
    };
    LoopbackHttpServer server;
    server.Serve("/m", HttpReply::Answer(200, "answer body"));
    // An empty POST still announces a length of 0, while HEAD, DELETE and GET without content send
    // no Content-Length at all.
    for (const Case& c : {Case{"HEAD", "", ""}, Case{"POST", "", "0"}, Case{"POST", "abc", "3"}, Case{"DELETE", "", ""},
                          Case{"GET", "", ""}})
    {
        SCOPED_TRACE(c.method + " " + c.content);
        auto request = CLowHttp::HttpRequestCreate(server.Url("/m"), c.method);
        // Called for the cases without a body as well: setting empty content must not turn a GET
        // or HEAD into an upload.
        CLowHttp::HttpRequestSetContent(request, Bytes(c.content));
        CCompletionProbe probe;
        CLowHttp::HttpRequestSend(request, probe.Callback());
        ASSERT_TRUE(probe.WaitForCall());
        EXPECT_EQ(probe.Status(), eLowHttpStatusSuccess);
        // The same answer is served to all the methods, but an answer to HEAD carries no body, and
        // its absence must not count as a truncated transfer.
        EXPECT_EQ(probe.Body(), c.method == "HEAD" ? "" : "answer body");
        const auto sent = server.Requests().back();
        EXPECT_EQ(sent.method, c.method);
        EXPECT_EQ(sent.Header("content-length"), c.sentLength);
        EXPECT_EQ(sent.body, c.content);
    }
}

TEST(CLowHttp, FollowsRedirectsAndKeepsTheLastAnswer)
{
    LoopbackHttpServer server;
    server.Serve("/old", HttpReply::Answer(302, "", {{"Location", "/new"}, {"X-Hop", "first"}}));
    server.Serve("/new", HttpReply::Answer(200, "moved here"));
    CCompletionProbe probe;
    Send(server.Url("/old"), probe);
    ASSERT_TRUE(probe.WaitForCall());
    EXPECT_EQ(CLowHttp::HttpReponseCode(probe.Response()), 200);
    EXPECT_EQ(probe.Body(), "moved here");
    // X-Hop came with the 302 only. Headers of an earlier hop must not show through in the final
    // response.
    EXPECT_EQ(CLowHttp::HttpResponseReadHeaderVariable(probe.Response(), "X-Hop"), "");
}

// The next hop keeps the method and the body, but a 303 asks for the new place with GET (a HEAD stays a HEAD), and a
// 301 or 302 after a POST does too, as browsers do.
TEST(CLowHttp, ARedirectKeepsTheMethodUnlessItsStatusChangesIt)
{
    struct Case
    {
        std::string method;
        int status;
        std::string nextMethod;
        std::string nextBody;
    };
    LoopbackHttpServer server;
    server.Serve("/new", HttpReply::Answer(200, "moved here"));
    for (const Case& c : {Case{"POST", 301, "GET", ""}, Case{"POST", 302, "GET", ""}, Case{"POST", 303, "GET", ""},
                          Case{"POST", 307, "POST", "abc"}, Case{"POST", 308, "POST", "abc"},
                          Case{"PUT", 302, "PUT", "abc"}, Case{"PUT", 303, "GET", ""}, Case{"DELETE", 303, "GET", ""},
                          Case{"HEAD", 303, "HEAD", ""}, Case{"GET", 307, "GET", ""}})
    {
        SCOPED_TRACE(c.method + " " + std::to_string(c.status));
        server.Serve("/old", HttpReply::Answer(c.status, "", {{"Location", "/new"}}));
        auto request = CLowHttp::HttpRequestCreate(server.Url("/old"), c.method);
        // HEAD, GET and DELETE start without content, so their expected next body is empty from
        // the outset. For the others an empty next body means that the redirect dropped "abc".
        if (c.method != "HEAD" && c.method != "GET" && c.method != "DELETE")
            CLowHttp::HttpRequestSetContent(request, Bytes("abc"));
        CCompletionProbe probe;
        CLowHttp::HttpRequestSend(request, probe.Callback());
        ASSERT_TRUE(probe.WaitForCall());
        EXPECT_EQ(CLowHttp::HttpReponseCode(probe.Response()), 200);
        // Both hops are recorded, /old first, so the last entry is the request made after the
        // redirect.
        const auto next = server.Requests().back();
        EXPECT_EQ(next.target, "/new");
        EXPECT_EQ(next.method, c.nextMethod);
        EXPECT_EQ(next.body, c.nextBody);
    }
}

// At most 16 redirects are followed, each to http or https only.
TEST(CLowHttp, RedirectsEndAfterSixteenHopsAndOutsideTheWeb)
{
    struct Case
    {
        std::string start;
        std::string error;  // empty: the last hop's answer arrives
    };
    LoopbackHttpServer server;
    // Hops 0 to 16 each point to the next one, and hop 17 answers.
    for (int hop = 0; hop < 17; ++hop)
        server.Serve("/hop/" + std::to_string(hop),
                     HttpReply::Answer(302, "", {{"Location", "/hop/" + std::to_string(hop + 1)}}));
    server.Serve("/hop/17", HttpReply::Answer(200, "arrived"));
    server.Serve("/ftp", HttpReply::Answer(302, "", {{"Location", "ftp://127.0.0.1:1/file"}}));
    // From /hop/1 it takes exactly 16 redirects to reach /hop/17, which is still allowed. From
    // /hop/0 it would take 17, so the request fails. The error texts are compared word for word
    // and include libcurl's own wording, so a libcurl that phrases them differently fails here
    // without any change in behaviour.
    for (const Case& c : {Case{"/hop/1", ""}, Case{"/hop/0", "Maximum (16) redirects followed"},
                          Case{"/ftp", "Protocol \"ftp\" not supported or disabled in libcurl"}})
    {
        SCOPED_TRACE(c.start);
        CCompletionProbe probe;
        Send(server.Url(c.start), probe);
        ASSERT_TRUE(probe.WaitForCall());
        EXPECT_EQ(probe.Status(), c.error.empty() ? eLowHttpStatusSuccess : eLowHttpStatusError);
        EXPECT_EQ(CLowHttp::HttpResponseErrorMessage(probe.Response()), c.error);
        EXPECT_EQ(probe.Body(), c.error.empty() ? "arrived" : "");
    }
}

TEST(CLowHttp, HostileServerGivesAnErrorWithReason)
{
    struct Case
    {
        const char* name;
        HttpReply reply;
    };
    // The truncated body announces 100 bytes and ends after 5. The broken chunks give "zz" where a
    // hexadecimal chunk size belongs.
    const Case cases[] = {
        {"reset", HttpReply::Act(HttpReply::EAction::Reset)},
        {"truncated body", HttpReply::Raw("HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nshort")},
        {"not http", HttpReply::Raw("this is not http at all\r\n\r\n")},
        {"broken status line", HttpReply::Raw("HTTP/1.1 2x0 What\r\n\x01\x02\r\n\r\n")},
        {"broken chunks", HttpReply::Raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nab\r\n")},
        {"closed without answer", HttpReply::Act(HttpReply::EAction::Close)},
    };
    LoopbackHttpServer server;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        server.Serve("/hostile", c.reply);
        CCompletionProbe probe;
        Send(server.Url("/hostile"), probe);
        ASSERT_TRUE(probe.WaitForCall());
        EXPECT_EQ(probe.Status(), eLowHttpStatusError);
        // The code is 0 even where a valid "200 OK" line came first, as with the truncated body. A
        // failed transfer keeps neither the code nor the part of the body already received, so
        // nobody can take "short" for a full answer.
        EXPECT_EQ(CLowHttp::HttpReponseCode(probe.Response()), 0);
        EXPECT_NE(CLowHttp::HttpResponseErrorMessage(probe.Response()), "");
        EXPECT_EQ(probe.Body(), "");
    }
}

TEST(CLowHttp, BodyIsBoundedAfterDecodingAndOnlyGzipIsTakenIn)
{
    struct Case
    {
        const char* name;
        std::string body;
        std::string coding;
        std::string error;  // empty: the answer arrives whole
    };
    // The 65536 that the error text below names.
    constexpr uint64_t kLimit = 64 * 1024;
    const auto bytes = [](const MorvaTest::Bytes& data) { return std::string(data.begin(), data.end()); };
    const std::string atLimit(kLimit, 'a');
    // A few kilobytes that unpack to a megabyte (curl's gzip decoder also takes a zlib stream).
    const std::string bomb = bytes(MorvaTest::ZlibCompress(MorvaTest::Bytes(1024 * 1024, 0), 9));
    const std::string small = bytes(MorvaTest::ZlibCompress(Bytes("tile bytes")));
    const std::string tooLarge = "Response body larger than 65536 bytes";
    // The limit is inclusive: 65536 bytes pass, 65537 fail. The gzip bomb is far below the limit
    // as sent and exceeds it only once unpacked, so counting the bytes on the wire would let it
    // through. The deflate case sends the same bytes as the gzip case, so its Content-Encoding
    // alone is what gets it refused.
    const Case cases[] = {
        {"at the limit", atLimit, "", ""},
        {"one byte over", atLimit + "b", "", tooLarge},
        {"gzip", small, "gzip", ""},
        {"gzip bomb", bomb, "gzip", tooLarge},
        {"deflate was not offered", small, "deflate", "Content-Encoding deflate was not asked for"},
        {"brotli was not offered", bytes(MorvaTest::BrotliCompress(Bytes("tile bytes"))), "br",
         "Content-Encoding br was not asked for"},
    };
    LoopbackHttpServer server;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<std::string, std::string>> headers;
        if (!c.coding.empty())
            headers.emplace_back("Content-Encoding", c.coding);
        server.Serve("/large", HttpReply::Answer(200, c.body, headers));
        auto request = CLowHttp::HttpRequestCreate(server.Url("/large"), "GET");
        CLowHttp::HttpRequestSetMaxResponseSize(request, kLimit);
        CCompletionProbe probe;
        CLowHttp::HttpRequestSend(request, probe.Callback());
        ASSERT_TRUE(probe.WaitForCall());
        EXPECT_EQ(server.Requests().back().Header("accept-encoding"), "gzip");
        EXPECT_EQ(CLowHttp::HttpResponseErrorMessage(probe.Response()), c.error);
        EXPECT_EQ(probe.Status(), c.error.empty() ? eLowHttpStatusSuccess : eLowHttpStatusError);
        // Three outcomes: nothing after an error, the served bytes where no coding was named, and
        // the unpacked text for gzip.
        EXPECT_EQ(probe.Body(), !c.error.empty() ? "" : c.coding.empty() ? c.body : "tile bytes");
    }
}

// The 599 is made on the client side, since this server sends nothing. The status is
// eLowHttpStatusError; eLowHttpStatusTimeout is what HttpRequestCancelWithTimeout reports, so code
// that handles timeouts must tell the two apart.
TEST(CLowHttp, ServerThatNeverAnswersTimesOutWith599)
{
    LoopbackHttpServer server;
    server.Serve("/silent", HttpReply::Act(HttpReply::EAction::Silence));
    auto request = CLowHttp::HttpRequestCreate(server.Url("/silent"), "GET");
    CLowHttp::HttpRequestSetTimeout(request, 300);
    CCompletionProbe probe;
    CLowHttp::HttpRequestSend(request, probe.Callback());
    ASSERT_TRUE(probe.WaitForCall());
    EXPECT_EQ(probe.Status(), eLowHttpStatusError);
    EXPECT_EQ(CLowHttp::HttpReponseCode(probe.Response()), 599);
    EXPECT_NE(CLowHttp::HttpResponseErrorMessage(probe.Response()), "");
}

// A host name is looked up before the request goes out, and the request goes to its address under its name.
TEST(CLowHttp, ANamedHostIsAnsweredAtItsAddress)
{
    LoopbackHttpServer server;
    server.Serve("/named", HttpReply::Answer(200, "found"));
    const std::string port = std::to_string(server.Port());
    CCompletionProbe probe;
    Send("http://localhost:" + port + "/named", probe);
    ASSERT_TRUE(probe.WaitForCall());
    EXPECT_EQ(probe.Status(), eLowHttpStatusSuccess);
    EXPECT_EQ(probe.Body(), "found");
    EXPECT_EQ(server.Requests().back().Header("host"), "localhost:" + port);
}

TEST(CLowHttp, CancelledRequestNeverCompletes)
{
    LoopbackHttpServer server;
    CCompletionProbe during;
    // Returns once the server has the request, so the cancel below hits a transfer that is under
    // way and not one still waiting to start.
    auto inFlight = SendUnanswered(server, during);
    CLowHttp::HttpRequestCancel(inFlight);

    server.Serve("/ok", HttpReply::Answer(200, "fine"));
    auto early = CLowHttp::HttpRequestCreate(server.Url("/ok"), "GET");
    // The cancel stays with the request object: both sends that follow must be ignored, not just
    // the first.
    CLowHttp::HttpRequestCancel(early);
    CCompletionProbe before;
    CLowHttp::HttpRequestSend(early, before.Callback());
    CCompletionProbe resent;
    CLowHttp::HttpRequestSend(early, resent.Callback());

    // Zero calls prove something only after the barrier. Checked sooner, a completion that is
    // merely late would go unnoticed.
    WaitForEarlierCompletions(server);
    EXPECT_EQ(during.Calls(), 0);
    EXPECT_EQ(before.Calls(), 0);
    EXPECT_EQ(resent.Calls(), 0);
    // A request cancelled before its send never went out.
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST(CLowHttp, CancelWithTimeoutCompletesWithStatusTimeout)
{
    LoopbackHttpServer server;
    CCompletionProbe during;
    auto inFlight = SendUnanswered(server, during);
    // Unlike HttpRequestCancel, this still calls the completion, so a caller waiting for it is
    // released.
    CLowHttp::HttpRequestCancelWithTimeout(inFlight);

    // The helper has already made /silent an address that never answers, so a completion for this
    // request can come only from its cancel.
    auto early = CLowHttp::HttpRequestCreate(server.Url("/silent"), "GET");
    CLowHttp::HttpRequestCancelWithTimeout(early);
    CCompletionProbe before;
    CLowHttp::HttpRequestSend(early, before.Callback());

    for (CCompletionProbe* probe : {&during, &before})
    {
        ASSERT_TRUE(probe->WaitForCall());
        EXPECT_EQ(probe->Status(), eLowHttpStatusTimeout);
        // No HTTP code is made up here, in contrast to the 599 of a request that runs into its own
        // time limit.
        EXPECT_EQ(CLowHttp::HttpReponseCode(probe->Response()), 0);
        EXPECT_EQ(CLowHttp::HttpResponseErrorMessage(probe->Response()), "cancelled");
        EXPECT_EQ(CLowHttp::HttpResponseReadHeaderVariable(probe->Response(), "Content-Length"), "");
    }
    // The loop above saw a first call for both probes. The barrier gives a wrong second one time
    // to show before the exact count is checked.
    WaitForEarlierCompletions(server);
    EXPECT_EQ(during.Calls(), 1);
    EXPECT_EQ(before.Calls(), 1);
}

// A request that cannot be made fails through its completion like any other, so a caller needs no
// second error path around the send.
TEST(CLowHttp, UrlsThatCannotBeFetchedFail)
{
    LoopbackHttpServer server;
    const std::string base = server.Url("");
    for (const std::string& url : {base + "/with space", std::string("file:///etc/hostname"),
                                   std::string("ftp://127.0.0.1:1/"), std::string("")})
    {
        SCOPED_TRACE(url);
        CCompletionProbe probe;
        Send(url, probe);
        ASSERT_TRUE(probe.WaitForCall());
        EXPECT_EQ(probe.Status(), eLowHttpStatusError);
        EXPECT_NE(CLowHttp::HttpResponseErrorMessage(probe.Response()), "");
        EXPECT_EQ(probe.Body(), "");
    }
    CCompletionProbe badMethod;
    // The method would bring its own target and line break into the request line. It has to be
    // refused before anything is sent, which the empty request list below confirms.
    Send(server.Url("/"), badMethod, "GET /other HTTP/1.1\r\nX:");
    ASSERT_TRUE(badMethod.WaitForCall());
    EXPECT_EQ(badMethod.Status(), eLowHttpStatusError);
    EXPECT_TRUE(server.Requests().empty());
}

TEST(CLowHttp, SelfSignedCertificateIsRejected)
{
    auto certificate = std::make_shared<MorvaTest::TestCertificate>();
    // Stops here if the certificate could not be set up. Otherwise the request might fail for that
    // reason and the test would pass without a certificate having been judged.
    ASSERT_NE(certificate->ServerContext(), nullptr);
    LoopbackHttpServer server(certificate);
    CCompletionProbe probe;
    Send(server.Url("/secret"), probe);
    ASSERT_TRUE(probe.WaitForCall());
    EXPECT_EQ(probe.Status(), eLowHttpStatusError);
    EXPECT_EQ(CLowHttp::HttpReponseCode(probe.Response()), 0);
    EXPECT_NE(CLowHttp::HttpResponseErrorMessage(probe.Response()), "");
    // The client gives up during the handshake, so the path and headers of the request are never
    // sent to a server it could not verify.
    EXPECT_EQ(server.CompletedHandshakes(), 0);
}

TEST(CLowHttp, ReadingAnEmptyBodyClearsTheVector)
{
    LoopbackHttpServer server;
    server.Serve("/empty", HttpReply::Answer(204, ""));
    CCompletionProbe probe;
    Send(server.Url("/empty"), probe);
    ASSERT_TRUE(probe.WaitForCall());
    // Filled beforehand, so that a read which leaves the vector untouched is noticed.
    std::vector<unsigned char> data = Bytes("old");
    CLowHttp::HttpResponseReadData(probe.Response(), data);
    EXPECT_TRUE(data.empty());
}

// A null handle is accepted everywhere: setters, cancels and the send return quietly, and the
// readers give 0 or an empty string. The send does not report an error either, so nobody should
// wait for a completion after it.
TEST(CLowHttp, EmptyHandlesDoNothing)
{
    const std::shared_ptr<CLowHttpRequest> noRequest;
    const std::shared_ptr<CLowHttpResponse> noResponse;
    CLowHttp::HttpRequestSetHeaderVariable(noRequest, "A", "b");
    CLowHttp::HttpRequestSetContent(noRequest, Bytes("x"));
    CLowHttp::HttpRequestSetTimeout(noRequest, 100);
    CLowHttp::HttpRequestSetMaxResponseSize(noRequest, 100);
    CLowHttp::HttpRequestCancel(noRequest);
    CLowHttp::HttpRequestCancelWithTimeout(noRequest);
    CCompletionProbe probe;
    CLowHttp::HttpRequestSend(noRequest, probe.Callback());

    EXPECT_EQ(CLowHttp::HttpReponseCode(noResponse), 0);
    EXPECT_EQ(CLowHttp::HttpResponseReadHeaderVariable(noResponse, "A"), "");
    EXPECT_EQ(CLowHttp::HttpResponseErrorMessage(noResponse), "");
    // Without a response the vector keeps its content, whereas a response with an empty body
    // clears it. A caller that reuses a vector cannot take old bytes in it for a new answer.
    std::vector<unsigned char> data = Bytes("kept");
    CLowHttp::HttpResponseReadData(noResponse, data);
    EXPECT_EQ(data, Bytes("kept"));

    LoopbackHttpServer server;
    // The barrier goes to a server started after the send. That is enough, because completions
    // share one thread whichever server they belong to.
    WaitForEarlierCompletions(server);
    EXPECT_EQ(probe.Calls(), 0);
}
