// The host's remote control as a developer starts it: the address printed, the file server and the command
// channel answering on the loopback interface, and a clean stop on SIGTERM.
#include "Apps/MorvaHost/HostRun.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TempFolder.h"
#include "Support/Servers/LoopbackSocket.h"
#include "Support/Servers/RawHttpExchange.h"
#include "Support/Servers/WebSocketTestClient.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <string>

namespace
{
// Reads the host's output a line at a time until a line holds the text; the lines read, the last one with it.
std::string ReadUntil(FILE* output, const std::string& text)
{
    std::string lines;
    char line[4096];
    while (std::fgets(line, sizeof(line), output))
    {
        lines += line;
        if (std::string(line).find(text) != std::string::npos)
            break;
    }
    return lines;
}
}  // namespace

TEST(RemoteControlCommandTest, ServesFilesAndCommandsUntilStopped)
{
    const MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    const uint16_t port = MorvaTest::UnusedLoopbackPort();
    // The shell prints the host's process id first, then becomes the host.
    const std::string command = "sh -c 'echo $$; exec \"" + MorvaTest::HostProgram().string() + "\" remote --port " +
                                std::to_string(port) + " \"" + MorvaTest::HostResources().string() + "\" \"" +
                                data.Path() + "\"' 2>&1";
    FILE* output = popen(command.c_str(), "r");
    ASSERT_NE(output, nullptr);
    const pid_t host = std::stoi(ReadUntil(output, "\n"));
    const std::string started = ReadUntil(output, "remote control:");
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

    kill(host, SIGTERM);
    const std::string stopped = ReadUntil(output, "stopped");
    const int status = pclose(output);
    EXPECT_NE(stopped.find("remote control: stopped by signal 15"), std::string::npos) << stopped;
    ASSERT_TRUE(WIFEXITED(status)) << stopped;
    EXPECT_EQ(WEXITSTATUS(status), 0) << stopped;
}
