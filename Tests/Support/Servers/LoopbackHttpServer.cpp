/*
 * Runs a small scripted web server for tests. One thread accepts clients and gives each connection
 * a thread of its own, which reads a request, looks up or makes the reply for its path, records
 * the request and then plays the reply out, faults and delays included. One mutex guards the
 * scripted replies, the recorded requests, the handshake count and the stop flag. Every timed wait
 * on a connection's thread that paces a reply also watches that flag, so destruction can cut a
 * slow reply short and join all threads.
 */
#include "Support/Servers/LoopbackHttpServer.h"

#include "Support/Servers/TestCertificate.h"

#include "PAL/System/ClockWait.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include <openssl/ssl.h>
#include <sys/socket.h>

namespace MorvaTest
{
namespace
{
// A head that has not ended within this many bytes makes Handle drop the connection unanswered and
// unrecorded.
constexpr size_t kMaxHeadBytes = 64 * 1024;

std::string Lower(std::string text)
{
    // The parameter is unsigned char because std::tolower is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    const size_t last = text.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// Only the method and target are required; the protocol version is not looked at. Header order and
// repeated names are kept.
std::optional<HttpRecordedRequest> ParseHead(const std::string& head)
{
    std::istringstream lines(head);
    std::string line;
    HttpRecordedRequest request;
    if (!std::getline(lines, line) || !(std::istringstream(line) >> request.method >> request.target))
        return std::nullopt;
    while (std::getline(lines, line))
    {
        const size_t colon = line.find(':');
        if (colon != std::string::npos)
            request.headers.emplace_back(Lower(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return request;
}

std::string ReasonPhrase(int status)
{
    switch (status)
    {
    case 200:
        return "OK";
    case 206:
        return "Partial Content";
    case 404:
        return "Not Found";
    case 416:
        return "Range Not Satisfiable";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

std::string FormatHead(const HttpReply& reply)
{
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + ReasonPhrase(reply.status) + "\r\n";
    for (const auto& [name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    // The length is that of the full body even when SendAnswer sends less, which is how a cut
    // transfer looks unfinished to the client and how a HEAD answer still tells the size.
    if (!reply.noLength)
        head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    return head + "Connection: close\r\n\r\n";
}

// The value of the reply's header of that (lower-case) name, empty when absent.
std::string HeaderOf(const HttpReply& reply, const std::string& name)
{
    // Reply headers keep the spelling the test gave them, so they are lower-cased for the
    // comparison; the name passed in must be lower-case already.
    const auto found = std::find_if(reply.headers.begin(), reply.headers.end(),
                                    [&](const auto& header) { return Lower(header.first) == name; });
    return found == reply.headers.end() ? std::string() : found->second;
}

// The part of a whole answer that "Range: bytes=FIRST-" asks for; the whole answer when "If-Range" names another
// version than the reply's ETag or Last-Modified.
HttpReply RangeOf(HttpReply reply, const HttpRecordedRequest& request)
{
    constexpr std::string_view kUnit = "bytes=";
    const std::string range = request.Header("range");
    const std::string ifRange = request.Header("if-range");
    // Only the open-ended form is handled: "bytes=4-" is cut, while "bytes=0-3" gets the whole
    // answer.
    if (!reply.ranges || reply.status != 200 || !range.starts_with(kUnit) || !range.ends_with("-"))
        return reply;
    if (!ifRange.empty() && ifRange != HeaderOf(reply, "etag") && ifRange != HeaderOf(reply, "last-modified"))
        return reply;
    // strtoul stops at the dash, so "bytes=4-" gives 4.
    const size_t first = std::strtoul(range.c_str() + kUnit.size(), nullptr, 10);
    const size_t size = reply.body.size();
    // An empty body always ends up here, as any first is at least 0; so size - 1 below cannot wrap
    // around.
    if (first >= size)
    {
        reply.status = 416;
        reply.headers.emplace_back("Content-Range", "bytes */" + std::to_string(size));
        reply.body.clear();
        return reply;
    }
    reply.status = 206;
    // For a body of 10 bytes and first 4 this says "bytes 4-9/10", and the 6 bytes left become the
    // Content-Length when the head is formatted.
    reply.headers.emplace_back("Content-Range", "bytes " + std::to_string(first) + "-" + std::to_string(size - 1) +
                                                    "/" + std::to_string(size));
    reply.body.erase(0, first);
    return reply;
}
}  // namespace

HttpReply HttpReply::Answer(int status, std::string body, std::vector<std::pair<std::string, std::string>> headers)
{
    HttpReply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.headers = std::move(headers);
    return reply;
}

HttpReply HttpReply::Raw(std::string bytes)
{
    HttpReply reply;
    reply.raw = std::move(bytes);
    return reply;
}

HttpReply HttpReply::Act(EAction action)
{
    HttpReply reply;
    reply.action = action;
    return reply;
}

HttpReply HttpReply::Paced(std::string body, size_t pieceBytes, std::chrono::milliseconds pieceDelay)
{
    HttpReply reply = Answer(200, std::move(body));
    reply.pieceBytes = pieceBytes;
    reply.pieceDelay = pieceDelay;
    return reply;
}

HttpReply HttpReply::Trickle(std::string body, size_t pieceBytes, std::chrono::milliseconds pieceDelay)
{
    // The pacing is the same as for Paced; held only makes SendAnswer keep a CPeerHold while the
    // pieces go out.
    HttpReply reply = Paced(std::move(body), pieceBytes, pieceDelay);
    reply.held = true;
    return reply;
}

std::string HttpRecordedRequest::Header(const std::string& name) const
{
    const auto found = std::find_if(headers.begin(), headers.end(), [&](const auto& h) { return h.first == name; });
    return found == headers.end() ? std::string() : found->second;
}

LoopbackHttpServer::LoopbackHttpServer() : LoopbackHttpServer(nullptr) {}

// The accept thread starts inside the initializer list and uses the other members at once. That
// works because m_acceptor is declared last, so everything else is already constructed; keep it
// last.
LoopbackHttpServer::LoopbackHttpServer(std::shared_ptr<TestCertificate> certificate)
    : m_certificate(std::move(certificate)), m_acceptor(&LoopbackHttpServer::AcceptLoop, this)
{
}

// The order matters. The flag is set first, so that whoever wakes sees it; then waiting connection
// threads and the accept loop are woken. The accept thread is joined before m_connections is
// walked, since it is the one that adds to it.
LoopbackHttpServer::~LoopbackHttpServer()
{
    {
        std::lock_guard lock(m_mutex);
        m_bStopping = true;
    }
    m_stopped.notify_all();
    m_listener.Stop();
    m_acceptor.join();
    for (auto& connection : m_connections)
        connection.join();
}

std::string LoopbackHttpServer::Url(const std::string& pathAndQuery) const
{
    return std::string(m_certificate ? "https" : "http") + "://127.0.0.1:" + std::to_string(Port()) + pathAndQuery;
}

void LoopbackHttpServer::Serve(const std::string& path, HttpReply reply)
{
    std::lock_guard lock(m_mutex);
    // A path lives in one of the two maps only. ReplyFor looks in m_replies first, so a fixed
    // reply left there would hide a maker set later.
    m_replyMakers.erase(path);
    m_replies[path] = std::move(reply);
}

void LoopbackHttpServer::Serve(const std::string& path, ReplyMaker makeReply)
{
    std::lock_guard lock(m_mutex);
    m_replies.erase(path);
    m_replyMakers[path] = std::move(makeReply);
}

std::vector<HttpRecordedRequest> LoopbackHttpServer::Requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

bool LoopbackHttpServer::WaitForRequests(size_t count, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    // The count is of all requests since the server started, so requests that came before the call
    // count too and may end the wait at once.
    return m_requestArrived.wait_for(lock, timeout, [&] { return m_requests.size() >= count; });
}

int LoopbackHttpServer::CompletedHandshakes() const
{
    std::lock_guard lock(m_mutex);
    return m_completedHandshakes;
}

void LoopbackHttpServer::AcceptLoop()
{
    for (;;)
    {
        LoopbackConnection connection = m_listener.Accept(std::chrono::hours(1));
        std::lock_guard lock(m_mutex);
        // Checked before the connection is looked at: once the listener is stopped, Accept keeps
        // returning closed connections, and the loop would spin without this exit. The lock is
        // held on to the end of the pass, covering the change to m_connections too.
        if (m_bStopping)
            return;
        // A wait that ran out or a failed accept just starts another round.
        if (!connection.IsOpen())
            continue;
        auto handler = m_certificate ? &LoopbackHttpServer::HandleTls : &LoopbackHttpServer::Handle;
        m_connections.emplace_back(handler, this, std::move(connection));
    }
}

void LoopbackHttpServer::Handle(LoopbackConnection connection)
{
    const auto head = connection.ReceiveThrough("\r\n\r\n", kMaxHeadBytes);
    auto request = head ? ParseHead(*head) : std::nullopt;
    if (!request)
        return;
    // Without the header the string is empty and strtoul gives 0, so ReceiveExact returns an empty
    // body without reading.
    const size_t length = std::strtoul(request->Header("content-length").c_str(), nullptr, 10);
    const auto body = connection.ReceiveExact(length);
    if (!body)
        return;
    request->body = *body;
    // The reply is made before the request is recorded, so once WaitForRequests sees a request,
    // its maker has already returned.
    const HttpReply reply = ReplyFor(*request);
    const bool bHead = request->method == "HEAD";
    {
        // Recorded before the delay and the action, so a test can see the request while its client
        // is still waiting. The request is moved away here, which is why bHead is read beforehand.
        std::lock_guard lock(m_mutex);
        m_requests.push_back(std::move(*request));
    }
    m_requestArrived.notify_all();

    // When the server stops during the delay, the connection closes unanswered.
    if (!Wait(reply.delay))
        return;
    switch (reply.action)
    {
    case HttpReply::EAction::Answer:
        if (reply.raw.empty())
            SendAnswer(connection, reply, !bHead);
        else
            connection.SendAll(reply.raw);
        break;
    // Nothing to do: the connection is owned by this call and closes when it returns.
    case HttpReply::EAction::Close:
        break;
    case HttpReply::EAction::Reset:
        connection.Reset();
        break;
    case HttpReply::EAction::Silence:
        HoldUntilClosed(connection);
        break;
    }
}

void LoopbackHttpServer::HandleTls(LoopbackConnection connection)
{
    // Limits each blocking receive during the handshake to 5 seconds, so a client that connects
    // and stays silent cannot keep this thread, and the destructor that joins it, waiting for
    // good.
    const timeval timeout{5, 0};
    setsockopt(connection.Descriptor(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    SSL* ssl = SSL_new(m_certificate->ServerContext());
    if (!ssl)
        return;
    // SSL_accept returns 1 only for a finished handshake, so a client that breaks off during it is
    // not counted.
    if (SSL_set_fd(ssl, connection.Descriptor()) == 1 && SSL_accept(ssl) == 1)
    {
        std::lock_guard lock(m_mutex);
        ++m_completedHandshakes;
    }
    // Frees the TLS state only. A descriptor given through SSL_set_fd is not closed with it, so
    // the connection object still closes the socket.
    SSL_free(ssl);
}

void LoopbackHttpServer::SendAnswer(LoopbackConnection& connection, const HttpReply& reply, bool bWithBody)
{
    // substr clamps, so a cutAfter beyond the body sends all of it.
    const std::string body = bWithBody ? reply.body.substr(0, reply.cutAfter.value_or(reply.body.size())) : "";
    if (reply.pieceBytes == 0)
    {
        connection.SendAll(FormatHead(reply) + body);
        return;
    }
    // A trickle is an answer held back on purpose: the engine's clock may reach the client's time limit meanwhile.
    std::optional<PAL::CPeerHold> hold;
    if (reply.held)
        hold.emplace();
    // The head goes out at once, so the client has status and headers before the first pause.
    bool bSending = connection.SendAll(FormatHead(reply));
    // The first piece follows the head without a wait. A body of 10 bytes in pieces of 4 goes out
    // as 4, 4 and 2 with two waits. A failed send or a stopping server ends the loop early.
    for (size_t sent = 0; bSending && sent < body.size(); sent += reply.pieceBytes)
        bSending = (sent == 0 || Wait(reply.pieceDelay)) && connection.SendAll(body.substr(sent, reply.pieceBytes));
}

HttpReply LoopbackHttpServer::ReplyFor(const HttpRecordedRequest& request) const
{
    // Replies are found by path alone: "/tile?x=1" looks up "/tile". Without a question mark, find
    // gives npos and the whole target is kept.
    const std::string path = request.target.substr(0, request.target.find('?'));
    ReplyMaker maker;
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_replies.find(path);
        if (found != m_replies.end())
            return RangeOf(found->second, request);
        const auto made = m_replyMakers.find(path);
        if (made == m_replyMakers.end())
            return HttpReply::Answer(404, "not served");
        // Copied out so that it can run after the lock is released, even if Serve replaces the
        // entry meanwhile.
        maker = made->second;
    }
    // Unlocked: the maker may take its time, and other connections are served meanwhile.
    return RangeOf(maker(request), request);
}

void LoopbackHttpServer::HoldUntilClosed(LoopbackConnection& connection)
{
    // Only while the client still waits: a hold left behind would let a later request's time limit pass unasked.
    const PAL::CPeerHold hold;
    // The close is polled in steps of 10 ms; Wait with 0 ms does not pause but only tells whether
    // the server is stopping.
    while (!connection.WaitForClose(std::chrono::milliseconds(10)) && Wait(std::chrono::milliseconds(0)))
    {
    }
}

bool LoopbackHttpServer::Wait(std::chrono::milliseconds delay)
{
    std::unique_lock lock(m_mutex);
    // The predicate is tested before waiting, so a stop that was signalled earlier is not missed,
    // and spurious wakeups do not shorten the delay.
    return !m_stopped.wait_for(lock, delay, [this] { return m_bStopping; });
}
}  // namespace MorvaTest
