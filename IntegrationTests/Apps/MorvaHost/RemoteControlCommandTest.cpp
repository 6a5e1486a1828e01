// The host's remote control as a developer starts it: the address printed, the file server and the command
// channel answering on the loopback interface, and a clean stop on SIGTERM.
#include "Apps/MorvaHost/RemoteHost.h"

#include "Support/Environment/TempFolder.h"
#include "Support/Servers/LoopbackSocket.h"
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
    EXPECT_EQ(MorvaTest::RawHttpGet(port, "/maps/missing.txt").status, 404);
    // A page of another site that reaches the port under a name of its own is not answered.
    EXPECT_EQ(MorvaTest::RawHttpExchange(port, "GET /maps/ HTTP/1.1\r\nHost: rebound.example.org:" +
                                                   std::to_string(port) + "\r\nConnection: close\r\n\r\n")
                  .status,
              421);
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

// A port another program holds: the host says so and fails, rather than reporting a remote control that serves
// nothing.
TEST(RemoteControlCommandTest, APortHeldByAnotherProgramFailsWithItsReason)
{
    const MorvaTest::TempFolder data;
    // The command channel's port, the one after the file server's, is held.
    const MorvaTest::LoopbackListener holder;
    const auto port = static_cast<uint16_t>(holder.Port() - 1);
    const AppsTest::HostRun run = AppsTest::RunHost(data, {"remote", "--port", std::to_string(port)});
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_NE(WEXITSTATUS(run.status), 0) << run.output;
    EXPECT_NE(run.output.find("the remote control was not started: port " + std::to_string(port) + " or " +
                              std::to_string(port + 1) + " is held by another program"),
              std::string::npos)
        << run.output;
}
