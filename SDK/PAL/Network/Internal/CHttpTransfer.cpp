#include "PAL/Network/Internal/CHttpTransfer.h"

#include "PAL/Network/Internal/HttpText.h"
#include "PAL/Network/Internal/NetworkInterfaces.h"

#include <cerrno>
#include <cstdio>

namespace PalInternal
{
namespace
{
constexpr long kMaxRedirects = 16;
constexpr const char* kWebProtocols = "http,https";

std::string TrimmedLine(const char* data, size_t length)
{
    std::string line(data, length);
    const size_t end = line.find_last_not_of(" \t\r\n");
    line.erase(end == std::string::npos ? 0 : end + 1);
    return line;
}
}  // namespace

CHttpTransfer::CHttpTransfer(std::shared_ptr<CCurlHttpRequest> request, CLowHttp::HttpCompletion&& completion)
    : m_request(std::move(request)), m_completion(std::move(completion)), m_settings(m_request->Settings()),
      m_timeout(m_settings.m_timeoutMs), m_lastActivity(Clock::now())
{
    m_setupResult = Setup();
    if (m_setupResult != CURLE_OK)
    {
        curl_easy_cleanup(m_pEasy);
        m_pEasy = nullptr;
    }
}

CHttpTransfer::~CHttpTransfer()
{
    curl_easy_cleanup(m_pEasy);
    curl_slist_free_all(m_pHeaderList);
}

CURLcode CHttpTransfer::Setup()
{
    m_pEasy = curl_easy_init();
    if (!m_pEasy)
        return CURLE_OUT_OF_MEMORY;
    if (!IsHttpToken(m_settings.m_method))
    {
        std::snprintf(m_errorBuffer, sizeof(m_errorBuffer), "Invalid HTTP method");
        return CURLE_BAD_FUNCTION_ARGUMENT;
    }

    CURL* easy = m_pEasy;
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, m_errorBuffer);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    if (!m_settings.m_url.empty())
        curl_easy_setopt(easy, CURLOPT_URL, m_settings.m_url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kWebProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Every coding curl can decode is offered, and answers arrive decoded.
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");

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

    bool bExpectSet = false;
    for (const auto& [name, value] : m_settings.m_headers)
    {
        // "Name;" is curl's way to send a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        m_pHeaderList = curl_slist_append(m_pHeaderList, line.c_str());
        bExpectSet = bExpectSet || EqualsIgnoringCase(name, "Expect");
    }
    // No waiting for "100 Continue" before a body: servers that never send it would stall the upload.
    if (!bExpectSet)
        m_pHeaderList = curl_slist_append(m_pHeaderList, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, m_pHeaderList);

    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CHttpTransfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CHttpTransfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &CHttpTransfer::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    return CURLE_OK;
}

size_t CHttpTransfer::OnBody(char* data, size_t size, size_t count, void* transfer)
{
    auto* self = static_cast<CHttpTransfer*>(transfer);
    self->m_responseBody.insert(self->m_responseBody.end(), data, data + size * count);
    self->m_lastActivity = Clock::now();
    return size * count;
}

size_t CHttpTransfer::OnHeader(char* data, size_t size, size_t count, void* transfer)
{
    auto* self = static_cast<CHttpTransfer*>(transfer);
    self->m_lastActivity = Clock::now();
    const std::string line = TrimmedLine(data, size * count);
    // Each status line starts a new answer (after a redirect or an interim answer): keep the last one's fields.
    if (line.starts_with("HTTP/"))
        self->m_responseHeaders.clear();
    const size_t colon = line.find(':');
    if (colon != std::string::npos && colon > 0)
    {
        const size_t valueStart = line.find_first_not_of(" \t", colon + 1);
        self->m_responseHeaders.emplace_back(line.substr(0, colon),
                                             valueStart == std::string::npos ? "" : line.substr(valueStart));
    }
    return size * count;
}

int CHttpTransfer::OnProgress(void* transfer, curl_off_t downloaded, curl_off_t, curl_off_t, curl_off_t uploaded)
{
    auto* self = static_cast<CHttpTransfer*>(transfer);
    if (downloaded + uploaded != self->m_progress)
    {
        self->m_progress = downloaded + uploaded;
        self->m_lastActivity = Clock::now();
    }
    return 0;
}

std::function<void()> CHttpTransfer::Finish(CURLcode result)
{
    if (result == CURLE_OK)
        return Deliver(Answer(), eLowHttpStatusSuccess);
    const std::string message = m_errorBuffer[0] != '\0' ? m_errorBuffer : curl_easy_strerror(result);
    return Deliver(CCurlHttpResponse::Failure(message, result == CURLE_OPERATION_TIMEDOUT), FailureStatus(result));
}

std::function<void()> CHttpTransfer::FinishStalled()
{
    const std::string message = "No progress for " + std::to_string(m_timeout.count()) + " ms";
    return Deliver(CCurlHttpResponse::Failure(message, /*bTimedOut=*/true), eLowHttpStatusError);
}

std::shared_ptr<CCurlHttpResponse> CHttpTransfer::Answer()
{
    long code = 0;
    curl_easy_getinfo(m_pEasy, CURLINFO_RESPONSE_CODE, &code);
    return std::make_shared<CCurlHttpResponse>(static_cast<int32_t>(code), std::move(m_responseHeaders),
                                               std::move(m_responseBody));
}

ELowHttpResponseStatus CHttpTransfer::FailureStatus(CURLcode result) const
{
    long systemError = 0;
    if (m_pEasy)
        curl_easy_getinfo(m_pEasy, CURLINFO_OS_ERRNO, &systemError);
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
