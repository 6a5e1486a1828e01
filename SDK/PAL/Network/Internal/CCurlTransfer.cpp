#include "PAL/Network/Internal/CCurlTransfer.h"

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

CCurlTransfer::CCurlTransfer(const std::string& url, std::chrono::milliseconds timeout)
    : m_timeout(timeout), m_lastActivity(Clock::now())
{
    m_pEasy = curl_easy_init();
    if (!m_pEasy)
    {
        m_setupResult = CURLE_OUT_OF_MEMORY;
        return;
    }
    CURL* easy = m_pEasy;
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, m_errorBuffer);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    if (!url.empty())
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kWebProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);

    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CCurlTransfer::BodyCallback);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CCurlTransfer::HeaderCallback);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &CCurlTransfer::ProgressCallback);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
}

CCurlTransfer::~CCurlTransfer()
{
    curl_easy_cleanup(m_pEasy);
}

void CCurlTransfer::FailSetup(CURLcode result, const std::string& message)
{
    m_setupResult = result;
    if (!message.empty())
        std::snprintf(m_errorBuffer, sizeof(m_errorBuffer), "%s", message.c_str());
    curl_easy_cleanup(m_pEasy);
    m_pEasy = nullptr;
}

std::string CCurlTransfer::ErrorText(CURLcode result) const
{
    return m_errorBuffer[0] != '\0' ? m_errorBuffer : curl_easy_strerror(result);
}

std::string CCurlTransfer::StallText() const
{
    const int64_t milliseconds = m_timeout.count();
    return "no data within " +
           (milliseconds % 1000 == 0 ? std::to_string(milliseconds / 1000) + " s" : std::to_string(milliseconds) + " ms");
}

long CCurlTransfer::ResponseCode() const
{
    long code = 0;
    if (m_pEasy)
        curl_easy_getinfo(m_pEasy, CURLINFO_RESPONSE_CODE, &code);
    return code;
}

size_t CCurlTransfer::BodyCallback(char* data, size_t size, size_t count, void* transfer)
{
    auto* self = static_cast<CCurlTransfer*>(transfer);
    self->NoteActivity();
    return self->OnBody(data, size * count);
}

size_t CCurlTransfer::HeaderCallback(char* data, size_t size, size_t count, void* transfer)
{
    auto* self = static_cast<CCurlTransfer*>(transfer);
    self->NoteActivity();
    self->OnHeaderLine(TrimmedLine(data, size * count));
    return size * count;
}

int CCurlTransfer::ProgressCallback(void* transfer, curl_off_t downloaded, curl_off_t, curl_off_t,
                                    curl_off_t uploaded)
{
    auto* self = static_cast<CCurlTransfer*>(transfer);
    if (downloaded + uploaded != self->m_progress)
    {
        self->m_progress = downloaded + uploaded;
        self->NoteActivity();
    }
    return 0;
}
}  // namespace PalInternal
