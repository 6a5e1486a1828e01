/*
 * Checks how a transfer's proxy is chosen from environment variables, one table of cases for each
 * of three steps. IsNamedInNoProxy decides whether a host is exempt, EnvironmentProxyFor picks the
 * proxy for a scheme and host, and ProxyEndpointOf splits the chosen value into host, port and the
 * side that looks up the target's name. The names and addresses are used as text, and each failing
 * case is named by its trace.
 */
#include "PAL/Network/Internal/EnvironmentProxy.h"

#include "PAL/Network/ProxyEnvironment.h"
#include "Support/Environment/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using PalInternal::EnvironmentProxyFor;
using PalInternal::IsNamedInNoProxy;
using PalInternal::ProxyEndpointOf;

TEST(EnvironmentProxy, NoProxyNamesHostsBelowItsNamesAndAddressesInItsRanges)
{
    struct Case
    {
        const char* host;
        const char* list;
        bool bNamed;
    };
    const Case cases[] = {
        {"example.com", "*", true},
        {"example.com", "", false},
        {"example.com", "example.com", true},
        {"Tiles.Example.COM", "example.com", true},
        {"tiles.example.com.", ".example.com", true},
        {"badexample.com", "example.com", false},
        {"example.com", "tiles.example.com", false},
        {"example.org", "example.com, example.org", true},
        {"example.org", "example.com example.org", true},
        {"example.com", "*.example.com", false},
        {"10.1.2.3", "10.0.0.0/8", true},
        {"11.1.2.3", "10.0.0.0/8", false},
        {"192.168.1.130", "192.168.1.128/25", true},
        {"192.168.1.127", "192.168.1.128/25", false},
        {"10.1.2.3", "10.1.2.3", true},
        {"10.1.2.4", "10.1.2.3", false},
        {"10.1.2.3", "10.0.0.0/33", false},
        {"[::1]", "::1", true},
        {"[2001:db8::7]", "2001:db8::/32", true},
        {"[2001:db9::7]", "2001:db8::/32", false},
        {"10.1.2.3", "::1", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.host) + " in '" + c.list + "'");
        EXPECT_EQ(IsNamedInNoProxy(c.host, c.list), c.bNamed);
    }
}

TEST(EnvironmentProxy, TheSchemesVariableComesFirstAndHttpTakesNoCapitalName)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<std::string, std::string>> variables;
        std::string scheme;
        std::string proxy;
    };
    // A scheme's own variable beats all_proxy, and the exemption list beats both. With https_proxy
    // a:1 and all_proxy b:1, an https transfer takes a:1 and an http one b:1. HTTP_PROXY in
    // capitals is ignored, as curl does.
    const Case cases[] = {
        {"none", {}, "https", ""},
        {"the scheme's", {{"https_proxy", "a:1"}, {"all_proxy", "b:1"}}, "https", "a:1"},
        {"the scheme's in capitals", {{"HTTPS_PROXY", "a:1"}, {"all_proxy", "b:1"}}, "https", "a:1"},
        {"never HTTP_PROXY", {{"HTTP_PROXY", "a:1"}}, "http", ""},
        {"all_proxy", {{"https_proxy", "a:1"}, {"all_proxy", "b:1"}}, "http", "b:1"},
        {"ALL_PROXY", {{"ALL_PROXY", "b:1"}}, "http", "b:1"},
        {"no_proxy", {{"all_proxy", "b:1"}, {"no_proxy", "example.com"}}, "http", ""},
        {"NO_PROXY", {{"all_proxy", "b:1"}, {"NO_PROXY", "example.com"}}, "http", ""},
        {"another host", {{"all_proxy", "b:1"}, {"no_proxy", "example.org"}}, "http", "b:1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The object needs a name: an unnamed temporary would be destroyed before the lookup on
        // the next line.
        const MorvaTest::ScopedEnvironment environment(PalTest::ProxyVariables(c.variables));
        EXPECT_EQ(EnvironmentProxyFor(c.scheme, "tiles.example.com"), c.proxy);
    }
}

TEST(EnvironmentProxy, TheProxysEndpointTakesCurlsDefaults)
{
    struct Case
    {
        const char* proxy;
        const char* host;
        const char* port;
        // True when the target's name has to be resolved on this machine, false when it is handed
        // to the proxy as it is.
        bool bTargetLookedUpHere;
    };
    const Case cases[] = {
        {"proxy.test:3128", "proxy.test", "3128", false},
        {"proxy.test", "proxy.test", "1080", false},
        {"http://proxy.test", "proxy.test", "1080", false},
        {"https://proxy.test", "proxy.test", "443", false},
        {"socks5://proxy.test", "proxy.test", "1080", true},
        {"socks4://10.0.0.1:9050", "10.0.0.1", "9050", true},
        {"socks5h://proxy.test:9050", "proxy.test", "9050", false},
        {"socks4a://proxy.test", "proxy.test", "1080", false},
        {"http://[::1]:8080", "[::1]", "8080", false},
        {"http://proxy test", "", "", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.proxy);
        const PalInternal::TProxyEndpoint endpoint = ProxyEndpointOf(c.proxy);
        EXPECT_EQ(endpoint.host, c.host);
        EXPECT_EQ(endpoint.port, c.port);
        EXPECT_EQ(endpoint.bTargetLookedUpHere, c.bTargetLookedUpHere);
    }
}
