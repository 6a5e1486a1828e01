#include "Library/Source/Http/HttpRequest/UrlOrigin.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::string Describe(const std::optional<Library::UrlOrigin>& origin)
{
    if (!origin)
        return "none";
    return std::string(origin->m_strScheme.GetBuffer()) + " " + origin->m_strHost.GetBuffer() + " " +
           std::to_string(origin->m_nPort);
}

TEST(UrlOrigin, ParsesSchemeHostAndPort)
{
    const struct
    {
        const char* url;
        const char* origin;
    } cases[] = {
        {"https://api.example.org", "https api.example.org 443"},
        {"HTTPS://API.Example.ORG/c/api/list?x=1", "https api.example.org 443"},
        {"http://127.0.0.1:8080/oauth2/token", "http 127.0.0.1 8080"},
        {"https://api.example.org:443#frag", "https api.example.org 443"},
        {"https://[::1]:9000/a", "https [::1] 9000"},
        // User information is no part of the origin: the host follows the last '@'.
        {"https://api.example.org@evil.net/c/api", "https evil.net 443"},
        {"https://user:pw@api.example.org/", "https api.example.org 443"},
        // A longer host that starts with the server's own is another host.
        {"https://api.example.org.evil.net/", "https api.example.org.evil.net 443"},
        {"ftp://api.example.org/", "none"},
        {"/c/api/list", "none"},
        {"api.example.org/list", "none"},
        {"https://", "none"},
        {"https://:443/", "none"},
        {"https://api.example.org:0/", "none"},
        {"https://api.example.org:65536/", "none"},
        {"https://api.example.org:12a/", "none"},
        {"https://api example.org/", "none"},
        {"https://api.example.org\\@evil.net/", "none"},
        {"https://evil.net\\@api.example.org/", "none"},
        {"https://[::1/", "none"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Describe(Library::UrlOrigin::Parse(c.url)), c.origin);
    }
}

TEST(UrlOrigin, SameOriginNeedsSchemeHostAndPortAlike)
{
    const auto server = Library::UrlOrigin::Parse("https://api.example.org");
    EXPECT_EQ(server, Library::UrlOrigin::Parse("https://api.example.org:443/c/api"));
    EXPECT_NE(server, Library::UrlOrigin::Parse("http://api.example.org/c/api"));
    EXPECT_NE(server, Library::UrlOrigin::Parse("https://api.example.org:8443/c/api"));
    EXPECT_NE(server, Library::UrlOrigin::Parse("https://cdn.example.org/c/api"));
}
}  // namespace
