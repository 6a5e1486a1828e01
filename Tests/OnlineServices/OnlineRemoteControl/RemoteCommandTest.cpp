#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/Commands/RemoteCommand.h"
#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/Commands/RemoteReplies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Online::ERemoteCommand;
using Online::ERemoteCommandError;
using Online::RemoteCommand;

std::string Shown(const Online::RemoteCommandParse& parse)
{
    if (const auto* error = std::get_if<ERemoteCommandError>(&parse))
        return std::string("error: ") + Online::RemoteCommandErrorText(*error);
    const RemoteCommand& command = std::get<RemoteCommand>(parse);
    switch (command.kind)
    {
    case ERemoteCommand::Ping:
        return "ping";
    case ERemoteCommand::CurrentFrame:
        return "current frame";
    case ERemoteCommand::SetCourse:
        return "course " + std::to_string(command.value);
    case ERemoteCommand::SetSpeed:
        return "speed " + std::to_string(command.value);
    case ERemoteCommand::SetPosition:
        return "position " + std::to_string(command.position.lX) + " " + std::to_string(command.position.lY);
    case ERemoteCommand::EnableOnlineIoLogging:
        return command.bEnabled ? "online log on" : "online log off";
    case ERemoteCommand::AddTraffic:
        return "traffic at " + std::to_string(command.position.lX) + " " + std::to_string(command.position.lY);
    case ERemoteCommand::GetRoute:
        return "get route";
    case ERemoteCommand::SetFlags:
        return "flags [" + command.text + "]";
    case ERemoteCommand::AddRouteDuration:
        return "add route duration";
    }
    return "?";
}
}  // namespace

TEST(RemoteCommandTest, ReadsEveryCommandOfTheLanguage)
{
    struct Case
    {
        std::string line;
        std::string command;
    };
    const Case cases[] = {
        {"Ping();", "ping"},
        {"GL.CurrentFrame();", "current frame"},
        {"GLxCurrentFrame();", "current frame"},
        {"GPS.SetCourse(90);", "course 90.000000"},
        {"GPS.SetCourse( 1.5.2 );", "course 1.500000"},
        {"GPS.SetCourse(-);", "course 0.000000"},
        {"GPS.SetSpeed(50.5);", "speed 50.500000"},
        {"GPS.SetPosition(1710000, 4814000);", "position 1710000 4814000"},
        {"GPS.SetPosition( -5 ,\t-7 );", "position -5 -7"},
        {"Debugging.EnableOnlineIoLogging(true);", "online log on"},
        {"Debugging.EnableOnlineIoLogging(TRUE);", "online log on"},
        {"Debugging.EnableOnlineIoLogging(1);", "online log on"},
        {"Debugging.EnableOnlineIoLogging(yes);", "online log off"},
        {"Debugging.EnableOnlineIoLogging();", "online log off"},
        {"AddTraffic(48.14, 17.1);", "traffic at 1710000 4814000"},
        {"AddTraffic(48.14,2.3);", "traffic at 229999 4814000"},
        {"AddTraffic(1,2,3);", "traffic at 300000 100000"},
        {"GetRoute();", "get route"},
        {"GetRoute(anything at all);", "get route"},
        {"SetFlags(\"recompute\");", "flags [recompute]"},
        {"SetFlags(\"say \"hi\"\");", "flags [say \"hi\"]"},
        {"SetFlags(\"\");", "flags []"},
        {"AddRouteDuration();", "add route duration"},
        {"AddRouteDuration(1);", "add route duration"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Shown(Online::ParseRemoteCommand(c.line)), c.command);
    }
}

TEST(RemoteCommandTest, AnswersMalformedLinesWithTheirError)
{
    const std::string unknown = "error: Unknown command";
    // The command is known; its number is not one it takes.
    const std::string badNumber = "error: Not a number the command takes";
    struct Case
    {
        std::string line;
        std::string error;
    };
    const Case cases[] = {
        {"", unknown},
        {"Ping( );", unknown},
        {"Ping()", unknown},
        {"Ping();\r", unknown},
        {"ping();", unknown},
        {"Ping();Ping();x", unknown},
        {"GL\nCurrentFrame();", unknown},
        {"GL.CurrentFrame(1);", unknown},
        {"GPS.SetCourse();", badNumber},
        {"GPS.SetCourse(9O);", badNumber},
        {"GPS.SetCourse(nan);", badNumber},
        {"GPS.SetSpeed(fast);", badNumber},
        {"GPS.SetPosition(1.5, 2);", badNumber},
        {"GPS.SetPosition(1);", badNumber},
        {"GPS.SetPosition(1, 2, 3);", badNumber},
        {"GPS.SetPosition(-, 2);", badNumber},
        {"GPS.SetCourse(90)", unknown},
        {"AddTraffic(48.14);", unknown},
        {"AddTraffic(48.14,\r17.1);", unknown},
        {"SetFlags(recompute);", unknown},
        {"SetFlags(\");", unknown},
        {"Launch(rockets);", unknown},
        {"GPS.SetPosition(99999999999, 0);", "error: Position outside the world"},
        {"GPS.SetPosition(0, -9000001);", "error: Position outside the world"},
        {"AddTraffic(1e300, 2);", "error: Position outside the world"},
        {"AddTraffic(nan, 2);", "error: Position outside the world"},
        {"AddTraffic(0, -inf);", "error: Position outside the world"},
        {"AddTraffic(91, 0);", "error: Position outside the world"},
        {"SetFlags(\"\xff\");", "error: Command is not UTF-8 text"},
        {"Ping();\xc3", "error: Command is not UTF-8 text"},
        {std::string("Ping();\0", 8), unknown},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Shown(Online::ParseRemoteCommand(c.line)), c.error);
    }
}

TEST(RemoteCommandTest, CountsTheLengthLimitInCharacters)
{
    const auto flags = [](size_t characters, const std::string& character)
    {
        std::string text;
        for (size_t i = 0; i < characters; ++i)
            text += character;
        return "SetFlags(\"" + text + "\");";
    };
    const size_t frame = flags(0, "a").size();
    EXPECT_EQ(Shown(Online::ParseRemoteCommand(flags(1024 - frame, "\xc3\xa4"))).substr(0, 5), "flags");
    EXPECT_EQ(Shown(Online::ParseRemoteCommand(flags(1025 - frame, "a"))), "error: Command too long");
    const std::string megabyte = "GetRoute(" + std::string(1 << 20, 'x') + ");";
    EXPECT_EQ(Shown(Online::ParseRemoteCommand(megabyte)), "error: Command too long");
}

TEST(RemoteRepliesTest, WritesTheStatementsTheClientPageCalls)
{
    const std::vector<Library::LONGPOSITION> points{{1710000, 4814000}, {1710100, -5}};
    struct Case
    {
        std::string reply;
        std::string expected;
    };
    const Case cases[] = {
        {Online::PongReply(), "handlers.pong();\n"},
        {Online::CurrentFrameReply(4294967295u), "handlers.gl.currentFrame(4294967295);\n"},
        {Online::ErrorReply("No selection available at this position"),
         "handlers.error('No selection available at this position');\n"},
        {Online::TrafficAddedReply(points), "handlers.trafficAdded([1710000, 4814000, 1710100, -5]);\n"},
        {Online::RouteGeometryReply(points, 7), "handlers.routeGeometry([1710000, 4814000, 1710100, -5], 7);\n"},
        {Online::RouteGeometryReply({}, 0), "handlers.routeGeometry([], 0);\n"},
        {Online::NoRouteGeometryReply(), "handlers.routeGeometry();\n"},
        {Online::RouteStatusReply(1234, "PrimaryComputeStarted", -1),
         "handlers.routeStatus({ts:1234, signal:'PrimaryComputeStarted', jobId:-1});\n"},
        {Online::RouteAvailableReply(-2), "handlers.routeAvailable(-2);\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.reply, c.expected);
}
