#include "PAL/Network/CLowHttp.h"

#include "Support/Environment/TempFolder.h"
#include "Support/Servers/LoopbackSocket.h"
#include "Support/Servers/RawHttpExchange.h"
#include "Support/Servers/WebSocketTestClient.h"
#include "Support/Threads/CCountdown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace
{
using namespace std::chrono_literals;
using MorvaTest::RawHttpExchange;
using MorvaTest::RawHttpGet;
using MorvaTest::WebSocketTestClient;

// What handlers saw, in order; they run on the server's threads.
class CEventLog
{
public:
    void Add(const std::string& event)
    {
        {
            std::lock_guard lock(m_mutex);
            m_events.push_back(event);
        }
        m_added.notify_all();
    }

    // The events once there are at least count of them (or what there is after the time).
    std::vector<std::string> WaitFor(size_t count, std::chrono::milliseconds timeout = 5s)
    {
        std::unique_lock lock(m_mutex);
        m_added.wait_for(lock, timeout, [&] { return m_events.size() >= count; });
        return m_events;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_added;
    std::vector<std::string> m_events;
};

class CLowHttpServerTest : public ::testing::Test
{
protected:
    void TearDown() override { CLowHttp::HttpServerStop(m_server); }

    void Start(CLowHttp::EHttpServer kind)
    {
        m_port = MorvaTest::UnusedLoopbackPort();
        m_server = CLowHttp::HttpServerStart(static_cast<int>(m_port), kind);
    }

    void Handle(const std::string& pattern, CLowHttp::HttpHandler handler)
    {
        CLowHttp::HttpServerAddHandler(m_server, pattern, std::move(handler));
    }

    // A handler that logs the event as "name:text" and answers with the given text.
    CLowHttp::HttpHandler Logging(const std::string& name, const std::string& answer = "")
    {
        return [this, name, answer](std::shared_ptr<CLowHttpConnection> connection)
        {
            m_log.Add(name + ":" + connection->Get("text"));
            *connection << answer;
        };
    }

    uint16_t m_port = 0;
    std::shared_ptr<CLowHttpServer> m_server;
    CEventLog m_log;
    std::shared_ptr<CLowHttpConnection> m_kept;  // set by a handler before it logs
};

CLowHttp::HttpHandler Answering(const std::string& text)
{
    return [text](std::shared_ptr<CLowHttpConnection> connection) { *connection << text; };
}
}  // namespace

TEST_F(CLowHttpServerTest, PathsReachTheFirstMatchingPatternInByteOrder)
{
    Start(CLowHttp::eHttpServerWeb);
    Handle("/a", Answering("plain a"));
    Handle(".*\\/b", Answering("ends in b"));
    Handle("\\/p.*", Answering("p anything"));
    Handle("\\/pa.*", Answering("pa anything"));
    Handle("/[\\", Answering("broken expression"));

    struct Case
    {
        std::string target;
        int status;
        std::string body;
    };
    const Case cases[] = {
        {"/a", 200, "plain a"},
        {"/x/b", 200, "ends in b"},
        {"/path", 200, "p anything"},
        {"/a?x=1", 200, "plain a"},
        {"/x/../a", 200, "plain a"},
        {"/a/", 404, "No handler specified for this path"},
        {"/A", 404, "No handler specified for this path"},
        {"/[\\", 404, "No handler specified for this path"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.target);
        const auto answer = RawHttpGet(m_port, c.target);
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.body, c.body);
        EXPECT_NE(answer.head.find("Content-Type: text/html"), std::string::npos);
    }
}

TEST_F(CLowHttpServerTest, HandlerSeesQueryPathAndMimeTypeAndMaySetTheType)
{
    Start(CLowHttp::eHttpServerWeb);
    Handle("/v",
           [this](std::shared_ptr<CLowHttpConnection> connection)
           {
               m_log.Add(connection->Get("name") + "|" + connection->Get("path") + "|" + connection->Get("mimeType") +
                         "|" + connection->Get("flag") + "|" + connection->Get("missing"));
               connection->Set("mimeType", "application/json");
               *connection << "{\"ok\":"
                           << "true}";
           });
    const auto answer = RawHttpGet(m_port, "/v?name=a%20b%2Bc&path=/evil&flag");
    EXPECT_EQ(m_log.WaitFor(1), std::vector<std::string>{"a b+c|/v|text/html||"});
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, "{\"ok\":true}");
    EXPECT_NE(answer.head.find("Content-Type: application/json"), std::string::npos);
}

TEST_F(CLowHttpServerTest, BindingAPatternAgainReplacesItsHandler)
{
    Start(CLowHttp::eHttpServerWeb);
    Handle("/r", Answering("first"));
    Handle("/r", Answering("second"));
    EXPECT_EQ(RawHttpGet(m_port, "/r").body, "second");
}

TEST_F(CLowHttpServerTest, BadRequestsGetAnErrorAndServingGoesOn)
{
    Start(CLowHttp::eHttpServerWeb);
    Handle("/a", Logging("a", "ok"));
    struct Case
    {
        const char* name;
        std::string request;
        int status;  // 0: any error status
    };
    const Case cases[] = {
        {"post", "POST /a HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\nhi", 405},
        {"head", "HEAD /a HTTP/1.1\r\nHost: x\r\n\r\n", 405},
        {"relative path", "GET a HTTP/1.1\r\nHost: x\r\n\r\n", 400},
        {"oversized header", "GET /a HTTP/1.1\r\nHost: x\r\nX-Big: " + std::string(64 * 1024, 'b') + "\r\n\r\n", 0},
        {"not http", "\x01\x02\x03 garbage\r\n\r\n", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto answer = RawHttpExchange(m_port, c.request);
        if (c.status != 0)
            EXPECT_EQ(answer.status, c.status);
        else
            EXPECT_GE(answer.status, 400);
    }
    EXPECT_EQ(RawHttpGet(m_port, "/a").body, "ok");
    EXPECT_EQ(m_log.WaitFor(1), std::vector<std::string>{"a:"});
}

TEST_F(CLowHttpServerTest, OverlongPathMatchesNoExpression)
{
    Start(CLowHttp::eHttpServerWeb);
    Handle("\\/x(a|b)*y", Answering("matched"));
    EXPECT_EQ(RawHttpGet(m_port, "/x" + std::string(1000, 'a') + "y").body, "matched");
    const auto overlong = RawHttpGet(m_port, "/x" + std::string(12000, 'a') + "y");
    EXPECT_EQ(overlong.status, 404);
    EXPECT_EQ(overlong.body, "No handler specified for this path");
}

// An unknown kind, or a port out of range, gives no server; the calls take the empty handle.
TEST_F(CLowHttpServerTest, UnknownKindOrPortGivesNoServer)
{
    Start(static_cast<CLowHttp::EHttpServer>(2));
    EXPECT_EQ(m_server, nullptr);
    EXPECT_FALSE(MorvaTest::LoopbackConnection::Connect(m_port).IsOpen());
    EXPECT_EQ(CLowHttp::HttpServerStart(70000, CLowHttp::eHttpServerWeb), nullptr);
    CLowHttp::HttpServerAddHandler(nullptr, "/a", Answering(""));
    CLowHttp::HttpServerStop(nullptr);
}

TEST_F(CLowHttpServerTest, StoppedServerNoLongerListens)
{
    Start(CLowHttp::eHttpServerWeb);
    Handle("/a", Answering("ok"));
    EXPECT_EQ(RawHttpGet(m_port, "/a").body, "ok");
    CLowHttp::HttpServerStop(m_server);
    EXPECT_FALSE(MorvaTest::LoopbackConnection::Connect(m_port).IsOpen());
}

TEST_F(CLowHttpServerTest, StopFinishesTheRequestBeingServed)
{
    Start(CLowHttp::eHttpServerWeb);
    CCountdown serving;
    CCountdown release;
    Handle("/slow",
           [&](std::shared_ptr<CLowHttpConnection> connection)
           {
               serving.CountDown();
               release.WaitFor();
               *connection << "done";
           });
    auto answer = std::async(std::launch::async, [this] { return RawHttpGet(m_port, "/slow"); });
    ASSERT_TRUE(serving.WaitFor());
    auto stopped = std::async(std::launch::async, [this] { CLowHttp::HttpServerStop(m_server); });
    // Once the stop has begun, a new request is refused while the one being served goes on.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    int status = 404;
    while (status == 404 && std::chrono::steady_clock::now() < deadline)
        status = RawHttpGet(m_port, "/other").status;
    EXPECT_EQ(status, 503);
    EXPECT_EQ(stopped.wait_for(0s), std::future_status::timeout);
    release.CountDown();
    EXPECT_EQ(answer.get().body, "done");
    stopped.get();
}

TEST_F(CLowHttpServerTest, HandlerMayStopItsOwnServer)
{
    Start(CLowHttp::eHttpServerWeb);
    std::weak_ptr<CLowHttpServer> weakServer = m_server;
    Handle("/stop",
           [weakServer](std::shared_ptr<CLowHttpConnection> connection)
           {
               CLowHttp::HttpServerStop(weakServer.lock());
               *connection << "stopping";
           });
    EXPECT_EQ(RawHttpGet(m_port, "/stop").body, "stopping");
}

// A port another server holds cannot be served: no server, and the first one goes on answering.
TEST_F(CLowHttpServerTest, SecondServerOnABusyPortIsNone)
{
    Start(CLowHttp::eHttpServerWeb);
    Handle("/a", Answering("first"));
    EXPECT_EQ(CLowHttp::HttpServerStart(m_port, CLowHttp::eHttpServerWeb), nullptr);
    EXPECT_EQ(CLowHttp::HttpServerStart(m_port, CLowHttp::eHttpServerWebSocket), nullptr);
    EXPECT_EQ(RawHttpGet(m_port, "/a").body, "first");
}

// Only requests addressed to the loopback interface are answered: a page of another site reaching the port under a
// name of its own (DNS rebinding) gets 421, on the web server and at the WebSocket handshake.
TEST_F(CLowHttpServerTest, OnlyTheLoopbacksHostsAreAnswered)
{
    Start(CLowHttp::eHttpServerWeb);
    Handle("/a", Answering("ok"));
    const std::string port = std::to_string(m_port);
    const struct
    {
        const char* name;
        std::string hostField;  // empty: none (HTTP/1.0)
        int status;
    } cases[] = {
        {"the address", "Host: 127.0.0.1:" + port + "\r\n", 200},
        {"localhost in capitals", "Host: LOCALHOST:" + port + "\r\n", 200},
        {"no port", "Host: localhost\r\n", 200},
        {"IPv6 loopback", "Host: [::1]:" + port + "\r\n", 200},
        {"no host", "", 200},
        {"another site", "Host: maps.example.org:" + port + "\r\n", 421},
        {"a name ending like the loopback", "Host: evil127.0.0.1\r\n", 421},
        {"a port that is no number", "Host: localhost:x\r\n", 421},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string version = c.hostField.empty() ? "HTTP/1.0" : "HTTP/1.1";
        const auto answer = MorvaTest::RawHttpExchange(m_port, "GET /a " + version + "\r\n" + c.hostField +
                                                                   "Connection: close\r\n\r\n");
        EXPECT_EQ(answer.status, c.status) << answer.head;
        EXPECT_EQ(answer.body == "ok", c.status == 200) << answer.body;
    }

    CLowHttp::HttpServerStop(m_server);
    Start(CLowHttp::eHttpServerWebSocket);
    Handle("connect", Logging("connect"));
    std::string handshake = WebSocketTestClient::Handshake();
    handshake.replace(handshake.find("127.0.0.1"), 9, "maps.example.org");
    const auto refused = MorvaTest::RawHttpExchange(m_port, handshake);
    EXPECT_EQ(refused.status, 421) << refused.head;
    EXPECT_EQ(refused.body, "This server answers the loopback interface only");
}

// The handler's status and fields make the answer's head, with the type said as it is meant (nosniff); a file
// goes out whole and as it is, its length announced; one that cannot be read is not found.
TEST_F(CLowHttpServerTest, AnswersTakeTheHandlersStatusFieldsAndFile)
{
    const MorvaTest::TempFolder folder;
    std::string bytes;
    for (int i = 0; i < 300000; ++i)
        bytes += static_cast<char>(i * 7 % 251);
    const std::string file = folder.Path() + "/big.bin";
    std::ofstream(file, std::ios::binary) << bytes;

    Start(CLowHttp::eHttpServerWeb);
    Handle("/missing",
           [](std::shared_ptr<CLowHttpConnection> connection)
           {
               connection->SetStatus(404);
               connection->SetStatus(1000);
               connection->AddHeader("Content-Disposition", "attachment");
               connection->AddHeader("Bad\r\nName", "x");
               *connection << "gone";
           });
    Handle("/file",
           [&](std::shared_ptr<CLowHttpConnection> connection)
           {
               connection->Set("mimeType", "application/octet-stream");
               *connection << "left out";
               connection->SendFile(connection->Get("which") == "none" ? folder.Path() + "/none" : file);
           });
    Handle("/referer", [](std::shared_ptr<CLowHttpConnection> connection)
           { *connection << connection->Header("REFERER") << "|" << connection->Header("X-Missing"); });

    const auto missing = RawHttpGet(m_port, "/missing");
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "gone");
    EXPECT_NE(missing.head.find("Content-Disposition: attachment\r\n"), std::string::npos) << missing.head;
    EXPECT_NE(missing.head.find("X-Content-Type-Options: nosniff\r\n"), std::string::npos) << missing.head;
    EXPECT_EQ(missing.head.find("Bad"), std::string::npos) << missing.head;

    const auto served = RawHttpGet(m_port, "/file");
    EXPECT_EQ(served.status, 200);
    EXPECT_NE(served.head.find("Content-Length: " + std::to_string(bytes.size()) + "\r\n"), std::string::npos)
        << served.head;
    EXPECT_TRUE(served.body == bytes) << served.body.size();
    const auto none = RawHttpGet(m_port, "/file?which=none");
    EXPECT_EQ(none.status, 404);
    EXPECT_EQ(none.body, "File not found");

    EXPECT_EQ(MorvaTest::RawHttpExchange(m_port, "GET /referer HTTP/1.1\r\nHost: 127.0.0.1\r\nReferer: "
                                                 "http://127.0.0.1/page\r\nConnection: close\r\n\r\n")
                  .body,
              "http://127.0.0.1/page|");
}

// Clients that open a connection and send their request slowly, or never, hold the server only a short while:
// more of them than the server has workers, and still a request after them is answered.
TEST_F(CLowHttpServerTest, SlowClientsDoNotHoldTheServer)
{
    for (const CLowHttp::EHttpServer kind : {CLowHttp::eHttpServerWeb, CLowHttp::eHttpServerWebSocket})
    {
        SCOPED_TRACE(kind);
        CLowHttp::HttpServerStop(m_server);
        Start(kind);
        Handle("/a", Answering("ok"));
        Handle("text", Answering("heard"));
        std::vector<MorvaTest::LoopbackConnection> slow;
        for (int i = 0; i < 40; ++i)
        {
            slow.push_back(MorvaTest::LoopbackConnection::Connect(m_port));
            slow.back().SendAll("GET /a HTTP/1.1\r\nHost: 127");
        }
        const auto started = std::chrono::steady_clock::now();
        if (kind == CLowHttp::eHttpServerWeb)
        {
            EXPECT_EQ(RawHttpGet(m_port, "/a").body, "ok");
        }
        else
        {
            MorvaTest::WebSocketTestClient client(m_port);
            ASSERT_TRUE(client.IsOpen());
            ASSERT_TRUE(client.SendText("x"));
            EXPECT_EQ(client.ReceiveText(15s), "heard");
        }
        EXPECT_LT(std::chrono::steady_clock::now() - started, 15s);
    }
}

// Every WebSocket client holds one of the server's workers while it is connected. Clients that answer no ping are let
// go when a new one needs their room, and by the next round of pings in any case, while a page that answers keeps its
// connection: more silent clients than the server has workers, and still a new client is served.
TEST_F(CLowHttpServerTest, SilentWebSocketClientsAreLetGoAndALivePageStays)
{
    Start(CLowHttp::eHttpServerWebSocket);
    std::once_flag first;
    Handle("connect",
           [&](std::shared_ptr<CLowHttpConnection> connection)
           {
               std::call_once(first, [&] { m_kept = connection; });
               m_log.Add("connect");
           });
    Handle("text", Answering("heard"));
    WebSocketTestClient page(m_port);
    ASSERT_TRUE(page.IsOpen());
    ASSERT_EQ(m_log.WaitFor(1).size(), 1u);
    // The page reads on, answering the pings, until a message comes.
    auto pageReads = std::async(std::launch::async, [&page] { return page.ReceiveText(30s); });

    std::vector<MorvaTest::LoopbackConnection> silent;
    for (int i = 0; i < 40; ++i)
    {
        silent.push_back(MorvaTest::LoopbackConnection::Connect(m_port));
        ASSERT_TRUE(silent.back().SendAll(WebSocketTestClient::Handshake()));
    }
    // More are taken than there are workers: those before the bound gave their room to those after it.
    size_t taken = 0;
    for (MorvaTest::LoopbackConnection& client : silent)
    {
        const std::string head = client.ReceiveThrough("\r\n\r\n", 16 * 1024, 10s).value_or("");
        ASSERT_TRUE(head.starts_with("HTTP/1.1 101") || head.starts_with("HTTP/1.1 503")) << head;
        taken += head.starts_with("HTTP/1.1 101") ? 1 : 0;
    }
    EXPECT_GT(taken, 32u);
    WebSocketTestClient next(m_port);
    ASSERT_TRUE(next.IsOpen());
    ASSERT_TRUE(next.SendText("x"));
    EXPECT_EQ(next.ReceiveText(), "heard");
    // The silent ones still connected go with the next rounds of pings.
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    for (MorvaTest::LoopbackConnection& client : silent)
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        EXPECT_TRUE(client.WaitForClose(std::max(left, 0ms)));
    }
    *m_kept << "still connected";
    EXPECT_EQ(pageReads.get(), "still connected");
}

// A server full of clients that all answer refuses the next one at once, with a reason, and keeps every one of them.
TEST_F(CLowHttpServerTest, AWebSocketServerFullOfLivePagesRefusesTheNextWithAReason)
{
    Start(CLowHttp::eHttpServerWebSocket);
    std::vector<std::unique_ptr<WebSocketTestClient>> pages;
    std::vector<std::future<std::optional<std::string>>> reading;
    for (int i = 0; i < CLowHttp::MaxWebSocketClients; ++i)
    {
        pages.push_back(std::make_unique<WebSocketTestClient>(m_port));
        ASSERT_TRUE(pages.back()->IsOpen()) << i;
        reading.push_back(
            std::async(std::launch::async, [page = pages.back().get()] { return page->ReceiveText(30s); }));
    }
    const auto started = std::chrono::steady_clock::now();
    const auto refused = RawHttpExchange(m_port, WebSocketTestClient::Handshake());
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    EXPECT_EQ(refused.status, 503) << refused.head;
    EXPECT_EQ(refused.body, "This server takes 24 clients at most");
    for (auto& read : reading)
        EXPECT_EQ(read.wait_for(0s), std::future_status::timeout);
    // Stopping closes them all.
    CLowHttp::HttpServerStop(m_server);
    for (auto& read : reading)
        EXPECT_EQ(read.get(), std::nullopt);
}

TEST_F(CLowHttpServerTest, WebSocketConnectTextAndDisconnectReachTheirHandlers)
{
    Start(CLowHttp::eHttpServerWebSocket);
    Handle("connect", Logging("connect", "welcome"));
    Handle("text",
           [this](std::shared_ptr<CLowHttpConnection> connection)
           {
               const std::string text = connection->Get("text");
               m_log.Add("text:" + text);
               if (text != "quiet")
                   *connection << "echo " << text;
           });
    Handle("disconnect", Logging("disconnect", "nobody reads this"));

    WebSocketTestClient client(m_port, "/any/path");
    ASSERT_TRUE(client.IsOpen());
    EXPECT_EQ(client.ReceiveText(), "welcome");
    ASSERT_TRUE(client.SendText("quiet"));
    ASSERT_TRUE(client.SendText("héllo"));
    // Nothing for "quiet": the next message is the echo of the second one.
    EXPECT_EQ(client.ReceiveText(), "echo héllo");

    // One message in two frames.
    ASSERT_TRUE(client.SendFrame(WebSocketTestClient::eText, "frag", /*bFinal=*/false));
    ASSERT_TRUE(client.SendFrame(WebSocketTestClient::eContinuation, "mented"));
    EXPECT_EQ(client.ReceiveText(), "echo fragmented");
    client.Close();

    const std::vector<std::string> expected = {"connect:", "text:quiet", "text:héllo", "text:fragmented",
                                               "disconnect:"};
    EXPECT_EQ(m_log.WaitFor(expected.size()), expected);
}

TEST_F(CLowHttpServerTest, WebSocketTakesOnlyNonBrowsersItsOwnPagesAndThoseOfItsPairedPort)
{
    struct Case
    {
        std::string origin;  // empty: no Origin field, as from a client that is no browser
        bool bTaken;
        bool bTakenPaired;  // with the pages of the web port after it taken too
    };
    Start(CLowHttp::eHttpServerWebSocket);
    Handle("connect", Logging("connect"));
    const std::string port = std::to_string(m_port);
    const std::string paired = std::to_string(m_port + 1);
    const Case cases[] = {
        {"", true, true},
        {"http://127.0.0.1:" + port, true, true},
        {"http://localhost:" + port, true, true},
        {"http://127.0.0.1:" + paired, false, true},
        {"http://localhost:" + paired, false, true},
        {"http://127.0.0.1:" + std::to_string(m_port + 2), false, false},
        {"http://192.168.1.20:" + paired, false, false},
        {"https://127.0.0.1:" + paired, false, false},
        {"http://127.0.0.1:" + paired + ".example.org", false, false},
        {"http://127.0.0.1:" + port + ".example.org", false, false},
        {"https://maps.example.org", false, false},
        {"null", false, false},
    };
    size_t taken = 0;
    for (const bool bPaired : {false, true})
    {
        CLowHttp::HttpServerAcceptPagesOf(m_server, bPaired ? m_port + 1 : 0);
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.origin + (bPaired ? " paired" : ""));
            const bool bTaken = bPaired ? c.bTakenPaired : c.bTaken;
            WebSocketTestClient client(m_port, "/", c.origin);
            EXPECT_EQ(client.IsOpen(), bTaken);
            if (!bTaken)
                EXPECT_EQ(MorvaTest::RawHttpExchange(m_port, WebSocketTestClient::Handshake("/", c.origin)).status,
                          403);
            taken += bTaken ? 1 : 0;
            // A refused page never reaches a handler.
            EXPECT_EQ(m_log.WaitFor(taken, bTaken ? 5s : 0s).size(), taken);
        }
    }
}

TEST_F(CLowHttpServerTest, KeptWebSocketConnectionSendsEachWriteAsAMessage)
{
    Start(CLowHttp::eHttpServerWebSocket);
    Handle("connect",
           [this](std::shared_ptr<CLowHttpConnection> connection)
           {
               m_kept = connection;
               m_log.Add("connect");
           });
    Handle("text", Logging("text"));
    Handle("disconnect", Logging("disconnect"));

    auto client = std::make_unique<WebSocketTestClient>(m_port);
    ASSERT_TRUE(client->IsOpen());
    // Events of one client are handled in order: once its text is logged, the connect handler has returned
    // and writes no longer join its answer.
    ASSERT_TRUE(client->SendText("ready"));
    ASSERT_EQ(m_log.WaitFor(2).size(), 2u);
    *m_kept << "first"
            << "second";
    EXPECT_EQ(client->ReceiveText(), "first");
    EXPECT_EQ(client->ReceiveText(), "second");

    client.reset();
    EXPECT_EQ(m_log.WaitFor(3).size(), 3u);
    // The client is gone: the write goes nowhere.
    *m_kept << "too late";
}

TEST_F(CLowHttpServerTest, BrokenWebSocketInputClosesThatClientOnly)
{
    Start(CLowHttp::eHttpServerWebSocket);
    Handle("text", Logging("text", "ok"));
    struct Case
    {
        const char* name;
        uint8_t opcode;
        std::string payload;
        bool bFinal;
    };
    const Case cases[] = {
        {"invalid UTF-8", WebSocketTestClient::eText, "\xC3\x28", true},
        {"reserved opcode", 0x3, "x", true},
        {"continuation without a start", WebSocketTestClient::eContinuation, "x", true},
        {"message over the size limit", WebSocketTestClient::eBinary, std::string(1024 * 1024 + 1, 'x'), true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        WebSocketTestClient client(m_port);
        ASSERT_TRUE(client.IsOpen());
        client.SendFrame(c.opcode, c.payload, c.bFinal);
        EXPECT_TRUE(client.WaitForClose());
    }
    // A frame claiming an impossible length.
    WebSocketTestClient huge(m_port);
    ASSERT_TRUE(huge.IsOpen());
    huge.SendRaw(std::string("\x81\xFF\x7F\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01\x02\x03\x04", 14));
    EXPECT_TRUE(huge.WaitForClose());

    WebSocketTestClient healthy(m_port);
    ASSERT_TRUE(healthy.IsOpen());
    ASSERT_TRUE(healthy.SendText("still there"));
    EXPECT_EQ(healthy.ReceiveText(), "ok");
    EXPECT_EQ(m_log.WaitFor(1), std::vector<std::string>{"text:still there"});
}

TEST_F(CLowHttpServerTest, StoppingDisconnectsWebSocketClients)
{
    Start(CLowHttp::eHttpServerWebSocket);
    Handle("connect", Logging("connect"));
    Handle("disconnect", Logging("disconnect"));
    WebSocketTestClient client(m_port);
    ASSERT_TRUE(client.IsOpen());
    EXPECT_EQ(m_log.WaitFor(1).size(), 1u);
    // The client reads on while the server stops, and answers its close as a browser would.
    auto closed = std::async(std::launch::async, [&client] { return client.WaitForClose(); });
    CLowHttp::HttpServerStop(m_server);
    EXPECT_TRUE(closed.get());
    EXPECT_EQ(m_log.WaitFor(2), (std::vector<std::string>{"connect:", "disconnect:"}));
}
