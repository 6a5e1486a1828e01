#include "OnlineServices/OnlineTraffic/Source/TrafficUrlsReply.h"

#include "OnlineServices/OnlineTraffic/Source/CTrafficServiceSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
Online::TrafficUrlsReply Parse(const std::string& text)
{
    return Online::ParseTrafficUrlsResponse(std::vector<unsigned char>(text.begin(), text.end()));
}

std::vector<std::string> UrlTexts(const std::vector<Root::CString>& urls)
{
    std::vector<std::string> texts;
    for (const Root::CString& url : urls)
        texts.emplace_back(url.GetBuffer());
    return texts;
}

TEST(TrafficUrlsReplyTest, EachPathFollowsTheBase)
{
    const struct
    {
        const char* reply;
        std::vector<std::string> urls;
        bool available;
    } cases[] = {
        {R"({"b":"https://t.example.org/f/","p":["a.bin","b.bin"]})",
         {"https://t.example.org/f/a.bin", "https://t.example.org/f/b.bin"},
         true},
        {R"({"b":"https://t.example.org/","p":["a"],"e":0})", {"https://t.example.org/a"}, true},
        {R"({"b":"https://t.example.org/","p":["a",7,null,"b"],"x":1})",
         {"https://t.example.org/a", "https://t.example.org/b"},
         true},
        {R"({"b":"https://t.example.org/","p":["a"],"e":1})", {}, false},
        {R"({"b":"https://t.example.org/","p":["a"],"e":2})", {}, false},
        {R"({"p":["a"]})", {}, true},
        {R"({"b":"","p":["a"]})", {}, true},
        {R"({"b":7,"p":["a"]})", {}, true},
        {R"({"b":"https://t.example.org/","p":{"k":"a"}})", {}, true},
        {R"({"b":"https://t.example.org/","p":["a"])", {}, true},
        {"", {}, true},
        {"not json", {}, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.reply);
        const Online::TrafficUrlsReply reply = Parse(c.reply);
        EXPECT_EQ(UrlTexts(reply.m_urls), c.urls);
        EXPECT_EQ(reply.m_bTrafficAvailable, c.available);
    }
}

TEST(TrafficUrlsReplyTest, OnlyTheServersOwnHostOverHttpsIsFetched)
{
    Online::CTrafficServiceSettings settings;
    settings.m_strServer = "https://traffic.example.org";
    const struct
    {
        const char* url;
        bool accepted;
    } cases[] = {
        {"https://traffic.example.org/files/a.bin", true},
        {"HTTPS://Traffic.Example.org:443/a", true},
        {"http://traffic.example.org/a", false},
        {"ftp://traffic.example.org/a", false},
        {"https://traffic.example.org.evil.net/a", false},
        {"https://evil.net/traffic.example.org/a", false},
        {"https://traffic.example.org@evil.net/a", false},
        {"https://me@traffic.example.org/a", false},
        {"https://traffic.example.org:8443/a", false},
        {"/files/a.bin", false},
        {"", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(settings.AcceptsFileUrl(c.url), c.accepted);
    }
    // Plain http only to a loopback server, and only when allowed.
    settings.m_strServer = "http://127.0.0.1:8080";
    EXPECT_FALSE(settings.AcceptsFileUrl("http://127.0.0.1:8080/a"));
    settings.m_bAllowLoopbackHttp = true;
    EXPECT_TRUE(settings.AcceptsFileUrl("http://127.0.0.1:8080/a"));
    EXPECT_FALSE(settings.AcceptsFileUrl("http://127.0.0.1:8081/a"));
    settings.m_strServer = "http://traffic.example.org";
    EXPECT_FALSE(settings.AcceptsFileUrl("http://traffic.example.org/a"));
    EXPECT_EQ(std::string(settings.TrafficUrl().GetBuffer()), "http://traffic.example.org/api/traffic");
}
}  // namespace
