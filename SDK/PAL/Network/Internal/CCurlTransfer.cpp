#include "PAL/Network/Internal/CCurlTransfer.h"

#include "PAL/Network/Internal/CCurlUrl.h"
#include "PAL/Network/Internal/EnvironmentProxy.h"
#include "PAL/Network/Internal/HttpText.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>

#include <arpa/inet.h>

namespace PalInternal
{
namespace
{
constexpr long kMaxRedirects = 16;
constexpr const char* kWebProtocols = "http,https";

bool IsAddress(const std::string& host)
{
    in_addr address{};
    return host.empty() || host.front() == '[' || inet_pton(AF_INET, host.c_str(), &address) == 1;
}

struct TUrlParts
{
    std::string scheme;
    std::string host;
    std::string port;  // the scheme's own when the URL names none
};

std::optional<TUrlParts> PartsOf(const std::string& url)
{
    const CCurlUrl parsed(url);
    std::optional<std::string> scheme = parsed.Part(CURLUPART_SCHEME);
    std::optional<std::string> host = parsed.Part(CURLUPART_HOST);
    std::optional<std::string> port = parsed.Part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!scheme || !host || !port)
        return std::nullopt;
    return TUrlParts{std::move(*scheme), std::move(*host), std::move(*port)};
}

// "scheme://host:port", the host in small letters; empty for a URL that does not parse.
std::string OriginOf(const std::string& url)
{
    const std::optional<TUrlParts> parts = PartsOf(url);
    if (!parts)
        return {};
    std::string host = parts->host;
    std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
    return parts->scheme + "://" + host + ":" + parts->port;
}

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
    PlanHop(url);
    m_firstOrigin = OriginOf(url);
    // Also the protocols a redirect may lead to: the next hop is a transfer of its own.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kWebProtocols);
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
    curl_slist_free_all(m_pPinnedAddresses);
}

void CCurlTransfer::PlanHop(const std::string& url)
{
    m_namesToLookUp.clear();
    const std::optional<TUrlParts> parts = PartsOf(url);
    const std::string proxy = parts ? EnvironmentProxyFor(parts->scheme, parts->host) : "";
    // Set even when empty, and without curl's own exceptions: curl would read the environment again and might
    // choose otherwise, then look a name up itself.
    curl_easy_setopt(m_pEasy, CURLOPT_PROXY, proxy.c_str());
    curl_easy_setopt(m_pEasy, CURLOPT_NOPROXY, "");
    if (!parts)
        return;
    bool bTargetLookedUpHere = proxy.empty();
    if (!proxy.empty())
    {
        const TProxyEndpoint endpoint = ProxyEndpointOf(proxy);
        if (!IsAddress(endpoint.host))
            m_namesToLookUp.push_back({endpoint.host, endpoint.port, /*bProxy=*/true});
        bTargetLookedUpHere = endpoint.bTargetLookedUpHere;
    }
    if (bTargetLookedUpHere && !IsAddress(parts->host))
        m_namesToLookUp.push_back({parts->host, parts->port, /*bProxy=*/false});
}

const char* CCurlTransfer::RedirectUrl() const
{
    const long status = ResponseCode();
    char* url = nullptr;
    if (status < 300 || status > 399 || curl_easy_getinfo(m_pEasy, CURLINFO_REDIRECT_URL, &url) != CURLE_OK)
        return nullptr;
    return url;
}

CCurlTransfer::ERedirect CCurlTransfer::FollowRedirect()
{
    const char* redirect = RedirectUrl();
    if (!redirect)
        return ERedirect::None;
    if (m_redirects == kMaxRedirects)
    {
        std::snprintf(m_errorBuffer, sizeof(m_errorBuffer), "Maximum (%ld) redirects followed", kMaxRedirects);
        return ERedirect::TooMany;
    }
    ++m_redirects;
    // Copied first: curl owns the text only until the URL changes.
    const std::string url = redirect;
    const long status = ResponseCode();
    m_errorBuffer[0] = '\0';
    curl_easy_setopt(m_pEasy, CURLOPT_URL, url.c_str());
    PlanHop(url);
    OnRedirect(status, OriginOf(url) == m_firstOrigin);
    return ERedirect::Follow;
}

void CCurlTransfer::PinAddresses(const std::vector<std::vector<std::string>>& addresses)
{
    curl_slist_free_all(m_pPinnedAddresses);
    m_pPinnedAddresses = nullptr;
    for (size_t name = 0; name < m_namesToLookUp.size() && name < addresses.size(); ++name)
    {
        // "host:port:address,address", an IPv6 address in brackets.
        std::string entry = m_namesToLookUp[name].host + ":" + m_namesToLookUp[name].port + ":";
        for (size_t i = 0; i < addresses[name].size(); ++i)
        {
            const std::string& address = addresses[name][i];
            const bool bIpv6 = address.find(':') != std::string::npos;
            entry += (i ? "," : "") + (bIpv6 ? "[" + address + "]" : address);
        }
        m_pPinnedAddresses = curl_slist_append(m_pPinnedAddresses, entry.c_str());
    }
    curl_easy_setopt(m_pEasy, CURLOPT_RESOLVE, m_pPinnedAddresses);
}

CURLcode CCurlTransfer::NameNotFound(const TNameToLookUp& name)
{
    std::snprintf(m_errorBuffer, sizeof(m_errorBuffer), "Could not resolve %s: %s", name.bProxy ? "proxy" : "host",
                  name.host.c_str());
    return name.bProxy ? CURLE_COULDNT_RESOLVE_PROXY : CURLE_COULDNT_RESOLVE_HOST;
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
    // curl's own following would skip it too; it tells the URL to follow only once the answer is in.
    const long status = self->ResponseCode();
    if (self->m_bLocationGiven && status >= 300 && status <= 399)
        return size * count;
    return self->OnBody(data, size * count);
}

size_t CCurlTransfer::HeaderCallback(char* data, size_t size, size_t count, void* transfer)
{
    auto* self = static_cast<CCurlTransfer*>(transfer);
    self->NoteActivity();
    const std::string line = TrimmedLine(data, size * count);
    constexpr std::string_view kLocation = "Location:";
    if (line.starts_with("HTTP/"))
        self->m_bLocationGiven = false;
    else if (line.size() > kLocation.size() && EqualsIgnoringCase(line.substr(0, kLocation.size()), kLocation))
        self->m_bLocationGiven =
            self->m_bLocationGiven || line.find_first_not_of(" \t", kLocation.size()) != std::string::npos;
    self->OnHeaderLine(line);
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
