#include "Library/Source/Http/HttpRequest/UrlForLog.h"

#include <gtest/gtest.h>

namespace
{
TEST(UrlForLog, KeepsSchemeHostPortAndPathOnly)
{
    struct Case
    {
        const char* url;
        const char* logged;
    };
    const Case cases[] = {
        {"https://tiles.example.org/v2/at.map", "https://tiles.example.org/v2/at.map"},
        {"https://tiles.example.org/v2/at.map?key=K123&x=1", "https://tiles.example.org/v2/at.map"},
        {"https://api.example.org:8443/route?token=T1#sig=S1", "https://api.example.org:8443/route"},
        {"https://api.example.org/login#access_token=T2", "https://api.example.org/login"},
        {"https://user:secret@api.example.org/a?b", "https://api.example.org/a"},
        {"https://api.example.org?signature=S2", "https://api.example.org"},
        // An '@' in the path is no user information.
        {"https://api.example.org/users/@me?key=K", "https://api.example.org/users/@me"},
        {"no scheme?key=K", "no scheme"},
        {"", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.url);
        EXPECT_STREQ(Library::UrlForLog(c.url).GetBuffer(), c.logged);
    }
}
}  // namespace
