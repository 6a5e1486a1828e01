// The remote control's client page in a real browser (headless Chromium driven by puppeteer-core): it finds the
// command channel beside its own port, sends what the user types, and shows replies and route answers as text.
#include "Apps/MorvaHost/RemoteHost.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/OutputLines.h"
#include "Support/Environment/TempFolder.h"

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
