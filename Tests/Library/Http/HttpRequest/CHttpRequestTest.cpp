/*
 * Sends requests to a local test server and checks both ends: the method, headers and body that
 * arrive there, and the events, thread and response that the caller sees. A probe sits in the
 * request's completion and notes the order of events, which for an answered request is sent,
 * completion, final state. With dispatch on, the answer first goes through the engine thread's
 * queue, so a cancel can come while the server is still silent or while the completion is waiting
 * there. The completion has to be set before the request is sent.
 */
#include "Library/Source/Http/HttpRequest/CHttpRequest.h"
#include "Library/Source/Http/HttpRequest/CJsonResponse.h"

#include "Library/Source/Dispatcher/CIdleBarrier.h"

#include "Support/Http/HttpTestSupport.h"
#include "Support/Threads/CGate.h"

#include <gtest/gtest.h>

#include <thread>

using Library::CHttpContent;
using Library::CHttpContentDisposition;
using Library::CHttpContentType;
using Library::CHttpRequest;
using MorvaTest::HttpReply;
using namespace std::chrono_literals;

namespace
{
// The boundary is fixed and not made up for each request, which lets the tests compare whole
// multipart bodies byte for byte.
const std::string kBoundary = "14737809831466499882746641449";

using Events = std::vector<std::string>;
using Strings = std::vector<std::string>;

class CHttpRequestTest : public CHttpTest
{
protected:
    // Sends the request and waits for its end; the server's view of it is in m_server.
    std::unique_ptr<CRequestProbe> SendAndWait(const Library::CHttpRequestPtr& request, bool dispatch = true,
                                               int connectionTimeout = 0, int totalTimeout = 0)
    {
        // The probe is attached before the send, because a quick answer could otherwise arrive
        // while the request has no completion.
        auto probe = std::make_unique<CRequestProbe>(request);
        request->SetCompletion(probe->Completion());
        CHttpRequest::SendRequest(request, dispatch, connectionTimeout, totalTimeout);
        // EXPECT and not ASSERT, since a fatal assertion returns without a value and this function
        // has to return the probe.
        EXPECT_TRUE(probe->WaitForEnd());
        return probe;
    }

    Library::CHttpRequestPtr Post(const std::string& path)
    {
        return CHttpRequest::Create(m_server.Url(path).c_str(), CHttpRequest::POST, nullptr);
    }
};

TEST_F(CHttpRequestTest, SendsTheClientVersionAndTheContentTypeOfItsBody)
{
    struct Case
    {
        int type;
        std::string header;
    };
    m_server.Serve("/post", HttpReply::Answer(200, "ok"));
    // The last type, 9, has no content type to go with it: the body must still arrive, but without
    // a value for the header.
    for (const Case& c : {Case{0, "application/x-www-form-urlencoded"}, Case{1, "application/json"},
                          Case{2, "application/octet-stream"}, Case{9, ""}})
    {
        SCOPED_TRACE(c.type);
        auto request = Post("/post");
        // The accented letter is the two UTF-8 bytes C3 A9. The check on the received body shows
        // that they go out unchanged.
        request->SetHttpContent(CHttpContent(Root::CString("{\"a\":\"\xC3\xA9\"}")),
                                static_cast<CHttpContentType::EHttpContentType>(c.type));
        SendAndWait(request);
        const auto sent = m_server.Requests().back();
        EXPECT_EQ(sent.method, "POST");
        EXPECT_EQ(sent.Header("x-client-version"), "18.6.0");
        EXPECT_EQ(sent.Header("content-type"), c.header);
        EXPECT_EQ(sent.body, "{\"a\":\"\xC3\xA9\"}");
    }

    // A fresh request carries that one header only.
    SendAndWait(CHttpRequest::Create(m_server.Url("/post").c_str(), CHttpRequest::GET, nullptr));
    EXPECT_EQ(m_server.Requests().back().Header("x-client-version"), "18.6.0");
    EXPECT_EQ(m_server.Requests().back().Header("content-type"), "");
}

TEST_F(CHttpRequestTest, MultipartBodyHasTheFieldsThenOneFilePart)
{
    m_server.Serve("/form", HttpReply::Answer(200, "ok"));
    auto request = Post("/form");
    CHttpContentDisposition disposition;
    disposition.SetContentType(CHttpContentType::OctetStream);
    disposition.SetContentDispositionFilename("file", "a.bin");
    request->SetHttpContentDisposition(disposition);
    // The zero in the middle shows that the content is sent by its length and does not end at the
    // first zero byte.
    request->SetHttpContent(CHttpContent(std::vector<uint8_t>{1, 0, 3}), CHttpContentType::MultipartFormData);
    SendAndWait(request);
    // The three content bytes are given with their length, because a string built from the bare
    // literal would end before the zero.
    const std::string expected = "--" + kBoundary +
                                 "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a.bin\"\r\n"
                                 "Content-Type: application/octet-stream\r\n\r\n" +
                                 std::string("\x01\x00\x03", 3) + "\r\n--" + kBoundary + "--\r\n";
    const auto sent = m_server.Requests().back();
    EXPECT_EQ(sent.body, expected);
    // 31 bytes for the opening boundary line, 65 for the disposition with its line breaks, 42 for
    // the type and the blank line, 3 of content and 37 for the closing boundary.
    EXPECT_EQ(sent.body.size(), 178u);
    EXPECT_EQ(sent.Header("content-type"), "multipart/form-data; boundary=" + kBoundary);

    // Field values go in with all their UTF-8 bytes; a quote or line break cannot end a name early.
    disposition = {};
    disposition.SetContentDispositionVariable("city", "K\xC3\xB6ln");
    // The quote becomes %22 and the line break %0D%0A, as the expected body below shows.
    disposition.SetContentDispositionFilename("up\"load", "x\r\ny.txt");
    request->SetHttpContentDisposition(disposition);
    // Without content the file part is still written, with an empty body. The new disposition has
    // no content type of its own, so the part carries that of the request.
    request->SetHttpContent(CHttpContent(), CHttpContentType::MultipartFormData);
    SendAndWait(request);
    EXPECT_EQ(m_server.Requests().back().body,
              "--" + kBoundary + "\r\nContent-Disposition: form-data; name=\"city\"\r\n\r\nK\xC3\xB6ln\r\n--" +
                  kBoundary +
                  "\r\nContent-Disposition: form-data; name=\"up%22load\"; filename=\"x%0D%0Ay.txt\"\r\n"
                  "Content-Type: multipart/form-data; boundary=" +
                  kBoundary + "\r\n\r\n\r\n--" + kBoundary + "--\r\n");
}

TEST_F(CHttpRequestTest, OnlyTheExactMultipartContentTypeMakesAForm)
{
    m_server.Serve("/form", HttpReply::Answer(200, "ok"));
    for (const std::string& type :
         Strings{"multipart/form-data; boundary=" + kBoundary, "multipart/form-data; boundary=x"})
    {
        SCOPED_TRACE(type);
        auto request = Post("/form");
        request->SetHttpContent(CHttpContent(Root::CString("raw")), CHttpContentType::OctetStream);
        // Set after the content, so that it replaces the octet-stream type which SetHttpContent
        // put into the header.
        request->SetHttpRequestHeaderVariable("Content-Type", type.c_str());
        SendAndWait(request);
        const std::string body = m_server.Requests().back().body;
        // With the known boundary the raw text gets wrapped into a form. With the boundary "x" the
        // type is still multipart, but the body must go out as it is.
        EXPECT_EQ(body.starts_with("--" + kBoundary), type.ends_with(kBoundary));
        EXPECT_EQ(body == "raw", !type.ends_with(kBoundary));
    }
}

TEST_F(CHttpRequestTest, AnswersReachTheCompletionOnTheEngineThreadBeforeTheirState)
{
    struct Case
    {
        int code;
        bool bSuccess;
    };
    // The length is given because the text starts with a zero byte; without it the string would be
    // empty.
    const std::string binary("\x00\x01\xFF{", 4);
    for (const Case& c : {Case{200, true}, Case{204, true}, Case{304, false}, Case{404, false}, Case{500, false}})
    {
        SCOPED_TRACE(c.code);
        // HTTP allows no body in a 204 or 304 answer, so these two are served without one.
        m_server.Serve("/tile",
                       HttpReply::Answer(c.code, c.code == 204 || c.code == 304 ? "" : binary, {{"X-Tile", "7"}}));
        auto request = CHttpRequest::Create(m_server.Url("/tile").c_str(), CHttpRequest::GET, nullptr);
        auto probe = SendAndWait(request);
        const std::string code = std::to_string(c.code);
        // The completion stands between the other two events: whoever sees the final state can
        // rely on the completion having run.
        EXPECT_EQ(probe->Events(), (Events{"Sent", "completion " + code, c.bSuccess ? "Succeeded" : "Failed"}));
        EXPECT_TRUE(probe->CompletedOnDispatcher());
        const auto response = probe->Response();
        // The status tells that an answer came at all, so it is a success even for 404 and 500.
        // IsSuccess is the one that judges the HTTP code.
        EXPECT_EQ(response->GetStatus(), eLowHttpStatusSuccess);
        EXPECT_EQ(response->IsSuccess(), c.bSuccess);
        // The server sent the header as "X-Tile"; it is found under its lower-case name.
        EXPECT_EQ(response->GetHeaderVariable("x-tile"), "7");
        // Starts with a byte in it, so that the check fails if GetContent appends to the vector or
        // leaves it alone when the answer is empty.
        std::vector<uint8_t> bytes{9};
        response->GetContent(bytes);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.code == 204 || c.code == 304 ? "" : binary);
    }
}

TEST_F(CHttpRequestTest, JsonRepliesAndBrokenOnes)
{
    struct Case
    {
        std::string body;
        bool bParsed;
        int result;
        std::string data;  // the text of "data.name", empty when there is no "data"
    };
    // A result code may come as a number or as text, so "17" reads as 17, and a reply without one
    // counts as 0. The cut-off reply has a 1 in it, yet the code stays 0 because nothing is taken
    // from a body that does not parse.
    const Case cases[] = {
        {R"({"result": 0, "data": {"name": "at"}})", true, 0, "at"},
        {R"({"result": "17", "data": {"name": "de"}})", true, 17, "de"},
        {R"({"data": {"name": "ch"}})", true, 0, "ch"},
        {R"({"result": 3})", true, 3, ""},
        {R"({"result": 1, "data": )", false, 0, ""},
        {"<html>not json</html>", false, 0, ""},
        {"", false, 0, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.body);
        m_server.Serve("/api", HttpReply::Answer(200, c.body));
        auto probe = SendAndWait(CHttpRequest::Create(m_server.Url("/api").c_str(), CHttpRequest::GET, nullptr));
        const Library::CJsonResponse reply(probe->Response()->GetContent());
        EXPECT_EQ(reply.IsParsed(), c.bParsed);
        EXPECT_EQ(reply.ResultCode(), c.result);
        // Fatal, so that a pointer that is missing or not expected ends the test before the name
        // is compared.
        ASSERT_EQ(reply.Data() != nullptr, !c.data.empty());
        if (reply.Data())
        {
            EXPECT_EQ(std::string((*reply.Data())["name"].GetValueAsString().GetBuffer()), c.data);
        }
    }
}

TEST_F(CHttpRequestTest, AnswerLongerThanTheCallerExpectsFails)
{
    m_server.Serve("/chunk", HttpReply::Answer(200, std::string(70000, 'c')));
    // The limit itself still fits: a body of 70000 bytes passes with 70000 and fails with 65535.
    for (const uint64_t limit : {uint64_t{65535}, uint64_t{70000}})
    {
        SCOPED_TRACE(limit);
        auto request = CHttpRequest::Create(m_server.Url("/chunk").c_str(), CHttpRequest::GET, nullptr);
        request->SetMaxResponseSize(limit);
        auto probe = SendAndWait(request);
        const bool bFits = limit >= 70000;
        EXPECT_EQ(probe->Events().back(), bFits ? "Succeeded" : "Failed");
        // An answer that is too long ends as an error with no content, so the caller never gets
        // the first part of it as if it were whole.
        EXPECT_EQ(probe->Response()->GetStatus(), bFits ? eLowHttpStatusSuccess : eLowHttpStatusError);
        EXPECT_EQ(probe->Response()->GetContent().GetLength(), bFits ? 70000u : 0u);
    }
}

TEST_F(CHttpRequestTest, WithoutNetworkTheCompletionGetsOfflineAndNothingIsSent)
{
    CLowNet::NetDeinitialize();
    for (const bool dispatch : {false, true})
    {
        SCOPED_TRACE(dispatch);
        auto request = CHttpRequest::Create(m_server.Url("/x").c_str(), CHttpRequest::GET, nullptr);
        CRequestProbe probe(request);
        request->SetCompletion(probe.Completion());
        CHttpRequest::SendRequest(request, dispatch, 0, 0);
        // Without dispatch the completion runs inside SendRequest, so its events are there as soon
        // as the call returns. There is no "Sent" among them, as the request never left.
        if (!dispatch)
        {
            EXPECT_EQ(probe.Events(), (Events{"completion 0", "Failed"}));
        }
        // With dispatch the completion comes later on the engine thread and has to be waited for;
        // in the other round the event is already there.
        ASSERT_TRUE(probe.WaitFor("Failed"));
        EXPECT_EQ(probe.CompletedOnDispatcher(), dispatch);
        const auto response = probe.Response();
        EXPECT_EQ(response->GetStatus(), eLowHttpStatusOffline);
        // No server answered, so there is no HTTP code; offline is told by the status alone.
        EXPECT_EQ(response->GetHttpCode(), 0);
        EXPECT_EQ(response->GetContent(), "");
        EXPECT_EQ(response->GetErrorMessage(), "");
    }
    EXPECT_TRUE(m_server.Requests().empty());
}

TEST_F(CHttpRequestTest, TimeLimits)
{
    struct Case
    {
        int connectionTimeout;
        int totalTimeout;
        ELowHttpResponseStatus status;
    };
    m_server.Serve("/slow", HttpReply::Act(HttpReply::EAction::Silence));
    // The server takes the request and never answers, so each case ends by its own limit of 300
    // ms. The caller can tell them apart: the connection limit gives an error, the total limit a
    // time-out.
    for (const Case& c : {Case{300, 0, eLowHttpStatusError}, Case{0, 300, eLowHttpStatusTimeout}})
    {
        // The total limit is enough to name the case, as it is 0 in the first and 300 in the
        // second.
        SCOPED_TRACE(c.totalTimeout);
        auto request = CHttpRequest::Create(m_server.Url("/slow").c_str(), CHttpRequest::GET, nullptr);
        auto probe = SendAndWait(request, /*dispatch=*/true, c.connectionTimeout, c.totalTimeout);
        EXPECT_EQ(probe->Events().back(), "Failed");
        EXPECT_EQ(probe->Response()->GetStatus(), c.status);
    }
}

TEST_F(CHttpRequestTest, CancelledSendNeverReachesTheCompletionButALaterOneDoes)
{
    m_server.Serve("/slow", HttpReply::Act(HttpReply::EAction::Silence));
    auto request = CHttpRequest::Create(m_server.Url("/slow").c_str(), CHttpRequest::GET, nullptr);
    CRequestProbe probe(request);
    request->SetCompletion(probe.Completion());
    CHttpRequest::SendRequest(request, true, 0, 0);
    // Waits until the request has reached the server, so that the cancel hits one that is under
    // way.
    ASSERT_TRUE(m_server.WaitForRequests(1));
    CHttpRequest::Cancel(request);
    EXPECT_EQ(probe.Events(), (Events{"Sent", "Cancelled"}));
    // Gives a late completion 300 ms to turn up; a cancelled request must not report even a
    // failure with code 0.
    EXPECT_FALSE(probe.WaitFor("completion 0", 300ms));

    m_server.Serve("/slow", HttpReply::Answer(200, "now"));
    // The same request and probe are used again, so the new events follow the old ones in one
    // list. The cancel ends one send and does not spoil the request for the next.
    CHttpRequest::SendRequest(request, true, 0, 0);
    ASSERT_TRUE(probe.WaitFor("Succeeded"));
    EXPECT_EQ(probe.Events(), (Events{"Sent", "Cancelled", "Sent", "completion 200", "Succeeded"}));

    // Both calls take a null request and must simply return.
    CHttpRequest::Cancel(nullptr);
    CHttpRequest::SendRequest(nullptr, true, 0, 0);
    // A value outside the named methods gives an empty text.
    EXPECT_EQ(CHttpRequest::MethodToString(static_cast<CHttpRequest::EHttpRequestMethod>(7)), "");
}

TEST_F(CHttpRequestTest, CancelStopsAResponseAlreadyWaitingForTheEngineThread)
{
    m_server.Serve("/fast", HttpReply::Answer(200, "done"));
    auto request = CHttpRequest::Create(m_server.Url("/fast").c_str(), CHttpRequest::GET, nullptr);
    CRequestProbe probe(request);
    request->SetCompletion(probe.Completion());

    // The engine thread is held while the answer comes and its completion queues up behind.
    CGate release;
    Dispatcher().RunAsync(Library::CDispatchedHandler::Create("Hold", [&release] { release.Wait(); }));
    CHttpRequest::SendRequest(request, true, 0, 0);
    while (Dispatcher().QueueSize() == 0)
        std::this_thread::sleep_for(1ms);
    CHttpRequest::Cancel(request);
    release.Open();
    // An empty job behind the rest of the queue: once it has run, a completion queued before it
    // would have run too and would show among the events.
    OnDispatcher([] {});
    EXPECT_EQ(probe.Events(), (Events{"Sent", "Cancelled"}));
}
// For the idle barrier a request is work until its answer is handled, and no longer once it is cancelled: a drive on
// the virtual clock waits for its answers and not for a request it gave up.
TEST_F(CHttpRequestTest, TheIdleBarrierWaitsForAnAnswerButNotForACancelledRequest)
{
    const Library::CIdleBarrier idle;
    HttpReply late = HttpReply::Answer(200, "late");
    // The delay keeps the request open when the wait begins, so the barrier really has something
    // to wait for.
    late.delay = 300ms;
    m_server.Serve("/late", late);
    auto request = CHttpRequest::Create(m_server.Url("/late").c_str(), CHttpRequest::GET, nullptr);
    CRequestProbe probe(request);
    request->SetCompletion(probe.Completion());
    OnDispatcher([&] { CHttpRequest::SendRequest(request, true, 0, 0); });
    ASSERT_TRUE(idle.WaitForIdle(10s)) << idle.Describe();
    // Read without any further wait: when the barrier reports idle, the completion and the final
    // state have already been handled.
    EXPECT_EQ(probe.Events(), (Events{"Sent", "completion 200", "Succeeded"}));

    m_server.Serve("/silent", HttpReply::Act(HttpReply::EAction::Silence));
    auto silent = CHttpRequest::Create(m_server.Url("/silent").c_str(), CHttpRequest::GET, nullptr);
    OnDispatcher([&] { CHttpRequest::SendRequest(silent, true, 0, 0); });
    // The server has counted the earlier request as well, so the silent one is the second.
    ASSERT_TRUE(m_server.WaitForRequests(2));
    EXPECT_FALSE(idle.IsIdle());
    OnDispatcher([&] { CHttpRequest::Cancel(silent); });
    // The server never answers this request, so the cancel is the one thing that can make the
    // barrier idle within the 10 s.
    EXPECT_TRUE(idle.WaitForIdle(10s)) << idle.Describe();
}
}  // namespace
