// The remote control in a real browser (headless Chromium driven by puppeteer-core): its client page finds the
// command channel beside its own port, sends what the user types, and shows replies and route answers as text; a page
// of another site cannot read the folders through the script form, and a page found in the maps is no page of the
// remote control's origin.
#include "Apps/MorvaHost/RemoteHost.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/OutputLines.h"
#include "Support/Environment/TempFolder.h"
#include "Support/Servers/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(RemoteControlPageTest, SendsTypedCommandsAndShowsTheAnswersAsText)
{
    const MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    AppsTest::RemoteHost host(data);
    ASSERT_NE(host.Started().find("remote control:"), std::string::npos) << host.Started();

    const std::vector<std::string> shown =
        MorvaTest::RunNodeScript(MorvaTest::SourceFolder() / "Tests/Apps/Peer/remote-page.js",
                                 {host.PageAddress("/index.html"), "Ping();", "GetRoute();", "<b>Bold</b>();"});
    const std::string channel = "ws://127.0.0.1:" + std::to_string(host.Port() + 1) + "/";
    const std::vector<std::string> expected{
        "channel: connected to " + channel,
        "replies.sent: > Ping();",
        "replies: pong",
        "replies.sent: > GetRoute();",
        "replies.sent: > <b>Bold</b>();",
        "replies.error: error: Unknown command",
        "route: no current route",
        "markup: 0",
    };
    EXPECT_EQ(shown, expected);
}

TEST(RemoteControlPageTest, AnotherSitesPageReadsNothingAndAMapsPageIsADownload)
{
    const MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    data.WriteFile("page.html", "<html><head><title>maps page</title></head><body></body></html>");
    AppsTest::RemoteHost host(data);
    ASSERT_NE(host.Started().find("remote control:"), std::string::npos) << host.Started();
    MorvaTest::LoopbackHttpServer foreign;
    foreign.Serve("/steal.html", MorvaTest::HttpReply::Answer(200, "<html><body>another site</body></html>",
                                                              {{"Content-Type", "text/html"}}));

    const std::vector<std::string> shown = MorvaTest::RunNodeScript(
        MorvaTest::SourceFolder() / "Tests/Apps/Peer/foreign-page.js",
        {"http://127.0.0.1:" + std::to_string(host.Port()), foreign.Url("/steal.html"), "/maps/page.html"});
    const std::vector<std::string> expected{
        "foreign script form: not run",
        "own script form: run",
        "maps page: downloaded",
    };
    EXPECT_EQ(shown, expected);
}
