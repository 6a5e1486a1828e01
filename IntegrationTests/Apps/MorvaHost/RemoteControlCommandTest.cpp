// The host's remote control as a developer starts it: the address printed, the file server and the command
// channel answering on the loopback interface, and a clean stop on SIGTERM.
#include "Apps/MorvaHost/RemoteHost.h"

#include "Support/Environment/TempFolder.h"
#include "Support/Servers/RawHttpExchange.h"
#include "Support/Servers/WebSocketTestClient.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <string>

TEST(RemoteControlCommandTest, ServesFilesAndCommandsUntilStopped)
{
    const MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    AppsTest::RemoteHost host(data);
    const uint16_t port = host.Port();
    const std::string& started = host.Started();
    EXPECT_NE(started.find("remote control: http://127.0.0.1:" + std::to_string(port) + "/"), std::string::npos)
        << started;
    EXPECT_NE(started.find("commands on ws://127.0.0.1:" + std::to_string(port + 1) + "/"), std::string::npos)
        << started;

    EXPECT_EQ(MorvaTest::RawHttpGet(port, "/").body,
              "<script>window.document.location = '/resources/data/web/';</SCRIPT>");
    const std::string maps = MorvaTest::RawHttpGet(port, "/maps/").body;
    EXPECT_NE(maps.find("[mco.osm."), std::string::npos) << maps;
    EXPECT_EQ(MorvaTest::RawHttpGet(port, "/maps/../../etc/passwd").body.find("root:"), std::string::npos);
    // The client page: listed where "/" leads, its script beside it.
    const std::string web = MorvaTest::RawHttpGet(port, "/resources/data/web/").body;
    EXPECT_NE(web.find(">index.html</a>"), std::string::npos) << web;
    EXPECT_NE(MorvaTest::RawHttpGet(port, "/index.html").body.find("<script src=\"main.js\"></script>"),
              std::string::npos);
    EXPECT_NE(MorvaTest::RawHttpGet(port, "/main.js").body.find("const handlers = {"), std::string::npos);
    {
        // As the page's browser connects; a page of another port is refused.
        EXPECT_FALSE(
            MorvaTest::WebSocketTestClient(port + 1, "/", "http://127.0.0.1:" + std::to_string(port + 2)).IsOpen());
        MorvaTest::WebSocketTestClient client(port + 1, "/", "http://127.0.0.1:" + std::to_string(port));
        ASSERT_TRUE(client.IsOpen());
        ASSERT_TRUE(client.SendText("Ping();\nLaunch();\n"));
        EXPECT_EQ(client.ReceiveText(), "handlers.pong();\n");
        EXPECT_EQ(client.ReceiveText(), "handlers.error('Unknown command');\n");
    }

    const AppsTest::HostRun stopped = host.Stop();
    EXPECT_NE(stopped.output.find("remote control: stopped by signal 15"), std::string::npos) << stopped.output;
    ASSERT_TRUE(WIFEXITED(stopped.status)) << stopped.output;
    EXPECT_EQ(WEXITSTATUS(stopped.status), 0) << stopped.output;
}
