#include "PAL/Network/Internal/CHttpTransfer.h"

#include "PAL/Network/Internal/HttpText.h"
#include "PAL/Network/Internal/NetworkInterfaces.h"

#include <algorithm>
#include <cerrno>
#include <string_view>

namespace PalInternal
{
namespace
{
// The one content coding offered: curl would decode any coding it knows, and every one multiplies what a small
// answer unpacks to.
constexpr const char* kOfferedCoding = "gzip";

std::string_view Trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

// Whether every coding the answer names ("gzip", "a, b") is one that was offered; x-gzip is gzip's old name.
bool IsOfferedCoding(std::string_view codings)
{
    for (size_t start = 0; start <= codings.size();)
    {
        const size_t comma = std::min(codings.find(',', start), codings.size());
        const std::string_view coding = Trimmed(codings.substr(start, comma - start));
        if (!coding.empty() && !EqualsIgnoringCase(coding, kOfferedCoding) && !EqualsIgnoringCase(coding, "x-gzip") &&
            !EqualsIgnoringCase(coding, "identity"))
            return false;
        start = comma + 1;
    }
    return true;
}
}  // namespace

CHttpTransfer::CHttpTransfer(std::shared_ptr<CCurlHttpRequest> request, CLowHttp::HttpCompletion&& completion)
    : CCurlTransfer(request->Settings().m_url, std::chrono::milliseconds(request->Settings().m_timeoutMs)),
      m_request(std::move(request)), m_completion(std::move(completion)), m_settings(m_request->Settings())
{
    if (Handle())
        Setup();
}

CHttpTransfer::~CHttpTransfer()
{
    curl_slist_free_all(m_pHeaderList);
}

void CHttpTransfer::Setup()
{
    if (!IsHttpToken(m_settings.m_method))
    {
        FailSetup(CURLE_BAD_FUNCTION_ARGUMENT, "Invalid HTTP method");
        return;
    }

    CURL* easy = Handle();
    // Answers arrive decoded.
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, kOfferedCoding);

    const std::string& method = m_settings.m_method;
    if (method == "HEAD")
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    else if (!m_settings.m_body.empty() || method == "POST" || method == "PUT")
    {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, m_settings.m_body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_settings.m_body.size()));
    }
    if (method != "GET" && method != "HEAD" && method != "POST")
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());

    SetHeaders(/*bCredentials=*/true);
}

void CHttpTransfer::SetHeaders(bool bCredentials)
{
    curl_slist* list = nullptr;
    bool bExpectSet = false;
    for (const auto& [name, value] : m_settings.m_headers)
    {
        if (!bCredentials && (EqualsIgnoringCase(name, "Authorization") || EqualsIgnoringCase(name, "Cookie")))
            continue;
        // "Name;" is curl's way to send a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        list = curl_slist_append(list, line.c_str());
        bExpectSet = bExpectSet || EqualsIgnoringCase(name, "Expect");
    }
    // No waiting for "100 Continue" before a body: servers that never send it would stall the upload.
    if (!bExpectSet)
        list = curl_slist_append(list, "Expect:");
    curl_easy_setopt(Handle(), CURLOPT_HTTPHEADER, list);
    curl_slist_free_all(m_pHeaderList);
    m_pHeaderList = list;
}

void CHttpTransfer::OnRedirect(long status, bool bSameOrigin)
{
    const std::string& method = m_settings.m_method;
    if ((status == 303 && method != "GET" && method != "HEAD") ||
        ((status == 301 || status == 302) && method == "POST"))
    {
        curl_easy_setopt(Handle(), CURLOPT_CUSTOMREQUEST, nullptr);
        curl_easy_setopt(Handle(), CURLOPT_HTTPGET, 1L);
    }
    SetHeaders(bSameOrigin);
}

size_t CHttpTransfer::OnBody(const char* data, size_t size)
{
    m_bodyRefusal = BodyRefusal(size);
    if (!m_bodyRefusal.empty())
        return 0;
    m_responseBody.insert(m_responseBody.end(), data, data + size);
    return size;
}

std::string CHttpTransfer::BodyRefusal(size_t size) const
{
    const std::string codings = CCurlHttpResponse::Field(m_responseHeaders, "Content-Encoding");
    if (!IsOfferedCoding(codings))
        return "Content-Encoding " + codings + " was not asked for";
    if (size > m_settings.m_maxResponseBytes - m_responseBody.size())
        return "Response body larger than " + std::to_string(m_settings.m_maxResponseBytes) + " bytes";
    return {};
}

void CHttpTransfer::OnHeaderLine(const std::string& line)
{
    // Each status line starts a new answer (after a redirect or an interim answer): keep the last one's fields.
    if (line.starts_with("HTTP/"))
        m_responseHeaders.clear();
    const size_t colon = line.find(':');
    if (colon != std::string::npos && colon > 0)
    {
        const size_t valueStart = line.find_first_not_of(" \t", colon + 1);
        m_responseHeaders.emplace_back(line.substr(0, colon),
                                       valueStart == std::string::npos ? "" : line.substr(valueStart));
    }
}

std::function<void()> CHttpTransfer::Finish(CURLcode result)
{
    if (result == CURLE_OK)
        return Deliver(Answer(), eLowHttpStatusSuccess);
    if (!m_bodyRefusal.empty())
        return Deliver(CCurlHttpResponse::Failure(m_bodyRefusal, /*bTimedOut=*/false), eLowHttpStatusError);
    return Deliver(CCurlHttpResponse::Failure(ErrorText(result), result == CURLE_OPERATION_TIMEDOUT),
                   FailureStatus(result));
}

std::function<void()> CHttpTransfer::FinishStalled()
{
    return Deliver(CCurlHttpResponse::Failure(StallText(), /*bTimedOut=*/true), eLowHttpStatusError);
}

std::shared_ptr<CCurlHttpResponse> CHttpTransfer::Answer()
{
    return std::make_shared<CCurlHttpResponse>(static_cast<int32_t>(ResponseCode()), std::move(m_responseHeaders),
                                               std::move(m_responseBody));
}

ELowHttpResponseStatus CHttpTransfer::FailureStatus(CURLcode result) const
{
    long systemError = 0;
    if (Handle())
        curl_easy_getinfo(Handle(), CURLINFO_OS_ERRNO, &systemError);
    // The host has no way out: no route at all, or a name that cannot be resolved with nothing but loopback up.
    const bool bOffline = (result == CURLE_COULDNT_CONNECT && systemError == ENETUNREACH) ||
                          (result == CURLE_COULDNT_RESOLVE_HOST && ReadInterfaceState() == CLowNet::eNotConnected);
    return bOffline ? eLowHttpStatusOffline : eLowHttpStatusError;
}

std::function<void()> CHttpTransfer::Deliver(std::shared_ptr<CCurlHttpResponse> response, ELowHttpResponseStatus status)
{
    return [request = m_request, completion = std::move(m_completion), response = std::move(response), status]
    { request->Deliver(completion, response, status); };
}
}  // namespace PalInternal
