#pragma once

#include <string>
#include <string_view>

namespace PalInternal
{
// The proxy a transfer takes from the environment, chosen as libcurl chooses it: "<scheme>_proxy" (for http only
// the small-letter name), else "all_proxy" or "ALL_PROXY", none for a host that "no_proxy" or "NO_PROXY" names.
// Empty for none.
std::string EnvironmentProxyFor(const std::string& scheme, const std::string& host);

// Whether a no_proxy list ("example.com, .example.org 10.0.0.0/8 ::1") names the host: "*" names every host; a name
// names itself and the names below it; an address, with an optional prefix length, the addresses it spans.
bool IsNamedInNoProxy(std::string_view host, std::string_view list);

// Where a transfer through a proxy ("socks5://proxy:1080", "proxy:3128", "https://proxy") connects first.
struct TProxyEndpoint
{
    std::string host;  // as written; an IPv6 address in brackets
    std::string port;  // 1080 when none is written (443 for an https proxy), as libcurl takes it
    // The target's own name is looked up here, not by the proxy (socks4 and socks5; socks4a and socks5h send it on).
    bool bTargetLookedUpHere = false;
};
// Empty host when the text is no proxy libcurl can read.
TProxyEndpoint ProxyEndpointOf(const std::string& proxy);
}  // namespace PalInternal
