#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// HTTP requests of the platform layer. A request is created, given headers, a body and a time-out, and
// sent once; its completion comes later on the layer's own callback thread, at most once, always with a
// response. Every call accepts an empty handle and then does nothing.
//
//   auto request = CLowHttp::HttpRequestCreate("https://example.org/status", "GET");
//   CLowHttp::HttpRequestSetTimeout(request, 2500);
//   CLowHttp::HttpRequestSend(request, [](std::shared_ptr<CLowHttpResponse> response, ELowHttpResponseStatus status) {
//       if (status == eLowHttpStatusSuccess && CLowHttp::HttpReponseCode(response) == 200) ...
//   });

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

class CLowHttp
{
public:
    CLowHttp() = delete;

    using HttpCompletion = std::function<void(std::shared_ptr<CLowHttpResponse>, ELowHttpResponseStatus)>;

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
};
