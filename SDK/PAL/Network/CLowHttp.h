#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// HTTP requests and the local HTTP and WebSocket server of the platform layer. A request is created, given headers, a
// body and a time-out, and sent once; its completion comes later on the layer's own callback thread, at most once,
// always with a response. Every call accepts an empty handle and then does nothing.
//
//   auto request = CLowHttp::HttpRequestCreate("https://example.org/status", "GET");
//   CLowHttp::HttpRequestSetTimeout(request, 2500);
//   CLowHttp::HttpRequestSend(request, [](std::shared_ptr<CLowHttpResponse> response, ELowHttpResponseStatus status) {
//       if (status == eLowHttpStatusSuccess && CLowHttp::HttpReponseCode(response) == 200) ...
//   });
//
// A download fetches a URL into a file below the writable root, survives a restart of the program through its
// stored record, and continues where it stopped when started again (see CLowHttpDownload.h).
//
//   CLowHttp::HttpDownloadInitialize([] {});
//   auto download = CLowHttp::HttpDownloadCreate("https://example.org/at.zip", "maps/at.zip", /*bPersistent=*/true);
//   download->m_DownloadCompleted.connect(&receiver, &CReceiver::OnCompleted);
//   CLowHttp::HttpDownloadStart(download, /*bBackground=*/true);
//   ...
//   CLowHttp::HttpDownloadClose(download);
//
// A local server hands every request or WebSocket event to the handler bound to its path; the handler
// reads the variables and writes its answer through the connection it gets.
//
//   auto server = CLowHttp::HttpServerStart(8080, CLowHttp::eHttpServerWeb);
//   CLowHttp::HttpServerAddHandler(server, "/status", [](std::shared_ptr<CLowHttpConnection> connection) {
//       *connection << "running " << connection->Get("verbose");
//   });
//   ...
//   CLowHttp::HttpServerStop(server);

// The outcome of a request; the numbers are fixed, callers convert them by value.
enum ELowHttpResponseStatus : int32_t
{
    eLowHttpStatusUnknown = 0,  // never produced
    eLowHttpStatusSuccess = 1,  // an answer came, whatever its HTTP status code
    eLowHttpStatusError = 2,
    eLowHttpStatusTimeout = 3,  // cancelled with HttpRequestCancelWithTimeout
    eLowHttpStatusOffline = 4,
};

class CLowHttpRequest
{
public:
    virtual ~CLowHttpRequest() = default;
};

class CLowHttpResponse
{
public:
    virtual ~CLowHttpResponse() = default;
};

class CLowHttpDownload;

class CLowHttpServer
{
public:
    virtual ~CLowHttpServer() = default;
};

// One HTTP request or WebSocket event as its handler sees it. An HTTP request's variables are its query
// parameters, "mimeType" ("text/html") and "path"; a WebSocket event's are "text" and "client" (the number of the
// client, the same for all its events and another for every client).
class CLowHttpConnection
{
public:
    // Collected while the handler runs and sent as the answer (HTTP) or as one message (WebSocket);
    // written later to a kept WebSocket connection, each piece is a message of its own.
    virtual CLowHttpConnection& operator<<(const std::string& text) = 0;
    // Empty when there is no such variable.
    virtual std::string Get(const std::string& name) = 0;
    virtual void Set(const std::string& name, std::string value) = 0;

    // HTTP only. The request's header of that name (any letter case); empty when it has none.
    virtual std::string Header(const std::string& name) = 0;
    // The answer's status, 200 unless set; a status outside 100 to 599 is not taken.
    virtual void SetStatus(int status) = 0;
    // A field of the answer's head, besides its type and length; one that would break the head is not added.
    virtual void AddHeader(const std::string& name, const std::string& value) = 0;
    // The file is the answer's body, in place of what was written, sent a piece at a time as it is read; a file
    // that cannot be read gives 404.
    virtual void SendFile(const std::string& path) = 0;

    virtual ~CLowHttpConnection() = default;
};

class CLowHttp
{
public:
    CLowHttp() = delete;

    using HttpCompletion = std::function<void(std::shared_ptr<CLowHttpResponse>, ELowHttpResponseStatus)>;

    // The largest response body a request takes in unless it sets its own limit.
    static constexpr uint64_t DefaultMaxResponseBytes = 16 * 1024 * 1024;

    // Only http and https URLs are fetched; a URL that does not parse is logged and fails when sent.
    static std::shared_ptr<CLowHttpRequest> HttpRequestCreate(const std::string& url, const std::string& method);
    // Sets or replaces one header (names match without regard to case); a header that would break the
    // request (a name that is no HTTP token, a value with a line break) is not set.
    static void HttpRequestSetHeaderVariable(const std::shared_ptr<CLowHttpRequest>& request, const std::string& name,
                                             const std::string& value);
    static void HttpRequestSetContent(const std::shared_ptr<CLowHttpRequest>& request,
                                      const std::vector<unsigned char>& content);
    // The longest time without any progress before the request fails; 60 seconds unless set above 0.
    static void HttpRequestSetTimeout(const std::shared_ptr<CLowHttpRequest>& request, int32_t milliseconds);
    // A longer body (counted after decoding) fails the request with eLowHttpStatusError instead of filling memory.
    // Only gzip is offered and accepted as a content coding: an answer in another coding fails the same way.
    static void HttpRequestSetMaxResponseSize(const std::shared_ptr<CLowHttpRequest>& request, uint64_t bytes);
    static void HttpRequestSend(const std::shared_ptr<CLowHttpRequest>& request, HttpCompletion&& completion);
    // The completion is never called.
    static void HttpRequestCancel(const std::shared_ptr<CLowHttpRequest>& request);
    // The completion is called with eLowHttpStatusTimeout.
    static void HttpRequestCancelWithTimeout(const std::shared_ptr<CLowHttpRequest>& request);

    // 0 without an HTTP answer; 599 when the request timed out.
    static int32_t HttpReponseCode(const std::shared_ptr<CLowHttpResponse>& response);
    static void HttpResponseReadData(const std::shared_ptr<CLowHttpResponse>& response,
                                     std::vector<unsigned char>& data);
    // Names match without regard to case; repeated fields are joined with ", ".
    static std::string HttpResponseReadHeaderVariable(const std::shared_ptr<CLowHttpResponse>& response,
                                                      const std::string& name);
    static std::string HttpResponseErrorMessage(const std::shared_ptr<CLowHttpResponse>& response);

    // Restores the downloads of the previous run (once per process), then calls ready on the calling thread.
    static void HttpDownloadInitialize(std::function<void()>&& ready);
    // Stops the running transfers, keeping what they fetched for a later start; the list of downloads is kept.
    static void HttpDownloadDeinitialize();
    // Not started; a persistent download keeps a stored record until it is closed.
    static std::shared_ptr<CLowHttpDownload> HttpDownloadCreate(const std::string& url, const std::string& path,
                                                                bool bPersistent);
    // True when a transfer runs for it afterwards (also when one ran already). A download that stopped on a
    // transport failure continues from the bytes it kept. False before HttpDownloadInitialize, after
    // HttpDownloadDeinitialize, for a URL that does not parse and when the file cannot be written.
    static bool HttpDownloadStart(const std::shared_ptr<CLowHttpDownload>& download, bool bBackground);
    // The longest time the download's transfers started from now on may go without progress before they break off;
    // the downloads' own (60 seconds) unless set above 0.
    static void HttpDownloadSetStallTimeout(const std::shared_ptr<CLowHttpDownload>& download, int32_t milliseconds);
    // Cancels a running transfer without a signal, drops the fetched bytes and the stored record.
    static void HttpDownloadClose(const std::shared_ptr<CLowHttpDownload>& download);
    // Appends every started or restored download that was not closed since, nor ended by a transport failure.
    static void HttpGetAllDownloads(std::vector<std::shared_ptr<CLowHttpDownload>>& downloads);

    enum EHttpServer : int32_t
    {
        eHttpServerWeb = 0,        // answers GET requests
        eHttpServerWebSocket = 1,  // handlers "connect", "text" and "disconnect"
    };

    using HttpHandler = std::function<void(std::shared_ptr<CLowHttpConnection>)>;

    // A WebSocket server's clients at most. It pings each every few seconds and lets go of one that stops answering;
    // a client beyond the bound is taken in the place of clients that do not answer a ping at once, else refused
    // with 503.
    static constexpr int MaxWebSocketClients = 24;

    // Serves on 127.0.0.1:port until stopped; null for an unknown kind and for a port it cannot listen on (taken by
    // another program, or out of range). It answers only requests addressed to the loopback interface by their
    // Host ("127.0.0.1", "localhost", "[::1]", any port), so that no page of another site reaches it under a
    // name of its own (421 otherwise), and waits a short while only for a request that comes slowly.
    static std::shared_ptr<CLowHttpServer> HttpServerStart(int port, EHttpServer kind);
    // Binds the handler to a path pattern, replacing one bound to the same pattern. A pattern holding a
    // backslash is an ECMAScript regular expression that must match the whole path; any other must equal
    // it. Among several matches the pattern first in byte order wins.
    static void HttpServerAddHandler(const std::shared_ptr<CLowHttpServer>& server, const std::string& pattern,
                                     HttpHandler&& handler);
    // The answers being served go out first (a request that comes meanwhile gets 503), WebSocket clients are
    // told the server goes away, and the call returns once the server's threads are done.
    static void HttpServerStop(const std::shared_ptr<CLowHttpServer>& server);
    // A WebSocket server takes, besides its own pages, those a web server on this loopback port serves (its paired
    // file server); 0 takes its own pages only. Other servers ignore it.
    static void HttpServerAcceptPagesOf(const std::shared_ptr<CLowHttpServer>& server, int webPort);
};
