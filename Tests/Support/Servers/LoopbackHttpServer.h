#pragma once

#include "Support/Servers/LoopbackSocket.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace MorvaTest
{
class TestCertificate;

// What the server does with a request for one path.
struct HttpReply
{
    enum class EAction
    {
        Answer,   // send the answer (raw when set, else status, headers and body) and close
        Close,    // close the connection without answering
        Reset,    // close the connection with a TCP reset, answering nothing
        Silence,  // keep the connection open without answering until the client closes or the server stops
    };

    static HttpReply Answer(int status, std::string body,
                            std::vector<std::pair<std::string, std::string>> headers = {});
    // Bytes sent as they are: garbage, truncated or otherwise broken answers.
    static HttpReply Raw(std::string bytes);
    static HttpReply Act(EAction action);
    // A 200 answer whose body goes out in pieces of pieceBytes, each pieceDelay after the last.
    static HttpReply Paced(std::string body, size_t pieceBytes, std::chrono::milliseconds pieceDelay);
    // As Paced, the answer held back on purpose (as Silence holds it): on a virtual clock, a client's time limit
    // is reached while the pieces come.
    static HttpReply Trickle(std::string body, size_t pieceBytes, std::chrono::milliseconds pieceDelay);

    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::chrono::milliseconds delay{0};  // waited before the action
    std::string raw;                     // sent as is instead of a formatted answer (garbage, truncations)
    EAction action = EAction::Answer;
    // A 200 answer to "Range: bytes=FIRST-" becomes 206 with the rest of the body (416 past its end), unless
    // "If-Range" names neither the answer's ETag nor its Last-Modified header.
    bool ranges = false;
    // Announces the whole body but sends only this many bytes of it, then closes: a transfer cut mid-body.
    std::optional<size_t> cutAfter;
    // No Content-Length: the body ends when the connection closes.
    bool noLength = false;
    // The body goes out in pieces of this many bytes, the next one pieceDelay after the last (0: in one go).
    size_t pieceBytes = 0;
    std::chrono::milliseconds pieceDelay{0};
    // The pieces are an answer held back (Trickle).
    bool held = false;
};

struct HttpRecordedRequest
{
    std::string method;
    std::string target;                                        // path and query as sent
    std::vector<std::pair<std::string, std::string>> headers;  // names lower-cased, in order
    std::string body;

    // The value of the first header of that (lower-case) name, empty when absent.
    std::string Header(const std::string& name) const;
};

// An HTTP/1.1 server on 127.0.0.1 at a port of its own, one request per connection, each connection on its
// own thread. Paths answer as told by Serve, others with 404. With a certificate it speaks TLS and only
// counts completed handshakes: it serves nothing over TLS.
//
//   LoopbackHttpServer server;
//   server.Serve("/tile", HttpReply::Answer(200, "data"));
//   request the URL server.Url("/tile?x=1")
class LoopbackHttpServer
{
public:
    LoopbackHttpServer();
    explicit LoopbackHttpServer(std::shared_ptr<TestCertificate> certificate);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    uint16_t Port() const { return m_listener.Port(); }
    std::string Url(const std::string& pathAndQuery) const;

    void Serve(const std::string& path, HttpReply reply);
    // The reply made for each request of the path as it arrives, on the connection's thread.
    using ReplyMaker = std::function<HttpReply(const HttpRecordedRequest&)>;
    void Serve(const std::string& path, ReplyMaker makeReply);
    std::vector<HttpRecordedRequest> Requests() const;
    // Whether at least count requests arrived within the time.
    bool WaitForRequests(size_t count, std::chrono::milliseconds timeout = 5s);
    int CompletedHandshakes() const;

private:
    void AcceptLoop();
    void Handle(LoopbackConnection connection);
    void HandleTls(LoopbackConnection connection);
    HttpReply ReplyFor(const HttpRecordedRequest& request) const;
    void SendAnswer(LoopbackConnection& connection, const HttpReply& reply, bool bWithBody);
    // Silence: holds the answer back, for the engine's idle barrier too, until the client closes or the server stops.
    void HoldUntilClosed(LoopbackConnection& connection);
    // Waits for the time or until the server stops; false when it stopped.
    bool Wait(std::chrono::milliseconds delay);

    std::shared_ptr<TestCertificate> m_certificate;
    LoopbackListener m_listener;
    mutable std::mutex m_mutex;
    std::condition_variable m_stopped;
    std::condition_variable m_requestArrived;
    bool m_bStopping = false;
    std::map<std::string, HttpReply> m_replies;
    std::map<std::string, ReplyMaker> m_replyMakers;
    std::vector<HttpRecordedRequest> m_requests;
    int m_completedHandshakes = 0;
    std::vector<std::thread> m_connections;
    std::thread m_acceptor;
};
}  // namespace MorvaTest
