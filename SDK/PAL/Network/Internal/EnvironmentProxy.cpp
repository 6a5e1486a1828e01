/*
 * Decides which proxy applies to a host and where a connection to that proxy goes.
 * EnvironmentProxyFor consults the exclusion list first, and a host it names ends the search
 * before a proxy variable is read. A host that parses as a numeric address is compared with the
 * list by address bits, any other by the end of its name. ProxyEndpointOf leaves the splitting of
 * a proxy text to curl's URL parser. Nothing is cached: the environment is read anew on each call.
 */
#include "PAL/Network/Internal/EnvironmentProxy.h"

#include "PAL/Network/Internal/CCurlUrl.h"
#include "PAL/Network/Internal/HttpText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <optional>

#include <arpa/inet.h>

namespace PalInternal
{
namespace
{
// Keeps a variable that is set but empty apart from one that is not set, which the fallbacks below
// depend on.
std::optional<std::string> Environment(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
}

std::optional<std::string> EnvironmentEither(const std::string& name, const std::string& otherName)
{
    std::optional<std::string> value = Environment(name);
    return value ? value : Environment(otherName);
}

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::string_view WithoutBrackets(std::string_view host)
{
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        return host.substr(1, host.size() - 2);
    return host;
}

// The address's bytes (4 or 16); none for a name.
std::optional<std::string> AddressBytes(std::string_view text)
{
    // inet_pton needs a terminating NUL, which a view into a longer list does not have.
    const std::string address(text);
    unsigned char bytes[16] = {};
    if (inet_pton(AF_INET, address.c_str(), bytes) == 1)
        return std::string(reinterpret_cast<const char*>(bytes), 4);
    if (inet_pton(AF_INET6, address.c_str(), bytes) == 1)
        return std::string(reinterpret_cast<const char*>(bytes), 16);
    return std::nullopt;
}

// "10.0.0.0/8", "::1", "192.0.2.7": whether the entry spans the address.
bool SpansAddress(std::string_view entry, const std::string& address)
{
    const size_t slash = entry.find('/');
    const std::optional<std::string> network = AddressBytes(WithoutBrackets(entry.substr(0, slash)));
    // An IPv4 entry never spans an IPv6 address or the reverse: 4 bytes against 16.
    if (!network || network->size() != address.size())
        return false;
    // Without a prefix length the whole address must match: 32 or 128 bits.
    size_t bits = address.size() * 8;
    if (slash != std::string_view::npos)
    {
        const std::string_view length = entry.substr(slash + 1);
        const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), bits);
        // The length must be a number to its last character and fit the address: "/", "/8x" and,
        // for IPv4, "/33" match nothing.
        if (error != std::errc() || end != length.data() + length.size() || bits > address.size() * 8)
            return false;
    }
    const size_t whole = bits / 8;
    if (network->compare(0, whole, address, 0, whole) != 0)
        return false;
    const unsigned mask = (0xFF00u >> (bits % 8)) & 0xFFu;
    return bits % 8 == 0 ||
           ((static_cast<unsigned char>((*network)[whole]) ^ static_cast<unsigned char>(address[whole])) & mask) == 0;
}

bool NamesHost(std::string_view entry, std::string_view host)
{
    if (entry.starts_with('.'))
        entry.remove_prefix(1);
    if (entry.ends_with('.'))
        entry.remove_suffix(1);
    // An entry of just "." is empty by now and names no host.
    if (entry.empty() || entry.size() > host.size())
        return false;
    const std::string_view tail = host.substr(host.size() - entry.size());
    return EqualsIgnoringCase(tail, entry) &&
           (tail.size() == host.size() || host[host.size() - entry.size() - 1] == '.');
}
}  // namespace

bool IsNamedInNoProxy(std::string_view host, std::string_view list)
{
    // The star counts only as the whole list; among other entries it is compared like a name.
    if (list == "*")
        return true;
    host = WithoutBrackets(host);
    if (host.ends_with('.'))
        host.remove_suffix(1);
    const std::optional<std::string> address = AddressBytes(host);
    for (size_t start = 0; start < list.size();)
    {
        const size_t end = std::min(list.find_first_of(", \t", start), list.size());
        const std::string_view entry = list.substr(start, end - start);
        if (!entry.empty() && (address ? SpansAddress(entry, *address) : NamesHost(entry, host)))
            return true;
        // Separators in a row, as in ", ", give empty entries, which the test above skips.
        start = end + 1;
    }
    return false;
}

std::string EnvironmentProxyFor(const std::string& scheme, const std::string& host)
{
    const std::optional<std::string> noProxy = EnvironmentEither("no_proxy", "NO_PROXY");
    if (noProxy && IsNamedInNoProxy(host, *noProxy))
        return {};
    // HTTP_PROXY is left out on purpose: a CGI program's environment carries the request's "Proxy:" header under it.
    std::optional<std::string> proxy = Environment(scheme + "_proxy");
    if (!proxy && scheme != "http")
        proxy = Environment(Upper(scheme) + "_PROXY");
    // Only an unset variable falls through to here: an empty "https_proxy" turns the proxy off for
    // https even when "all_proxy" is set.
    if (!proxy)
        proxy = EnvironmentEither("all_proxy", "ALL_PROXY");
    return proxy.value_or("");
}

TProxyEndpoint ProxyEndpointOf(const std::string& proxy)
{
    // socks4, socks5 and their kinds are schemes curl takes for a proxy only.
    const CCurlUrl parsed(proxy.find("://") != std::string::npos ? proxy : "http://" + proxy, CURLU_NON_SUPPORT_SCHEME);
    const std::optional<std::string> scheme = parsed.Part(CURLUPART_SCHEME);
    const std::optional<std::string> host = parsed.Part(CURLUPART_HOST);
    TProxyEndpoint endpoint;
    if (!scheme || !host)
        return endpoint;
    endpoint.host = *host;
    endpoint.port = parsed.Part(CURLUPART_PORT).value_or(*scheme == "https" ? "443" : "1080");
    endpoint.bTargetLookedUpHere = *scheme == "socks4" || *scheme == "socks5";
    return endpoint;
}
}  // namespace PalInternal
