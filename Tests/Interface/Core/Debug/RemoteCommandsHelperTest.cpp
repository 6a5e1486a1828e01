// The command interpreter with no framework running: each text taken (true) or refused (false) as the table's form
// says, what needs the framework answered as a failure, texts of 100 kB of every form read in one pass; its answers
// are Trace messages "js:" and the answer, made only while an appender takes Trace messages.
#include "Core/Debug/RemoteCommands/RemoteCommandsHelperImp.h"

#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Log/CLogManager.h"
#include "Root/Source/Log/CLogger.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
// The answers sent meanwhile, as the screen appender shows the Trace messages.
std::vector<std::string> Answers(CLogCapture& log)
{
    std::vector<std::string> answers;
    for (const std::string& line : log.Take())
    {
        if (line.starts_with("T js:"))
            answers.push_back(line.substr(5));
    }
    return answers;
}

struct Case
{
    std::string command;
    bool bTaken;
    std::optional<std::string> answer;
};

TEST(RemoteCommandsHelperTest, WithoutAFrameworkCommandsAnswerFailureAndLongTextsAreReadInOnePass)
{
    CLogCapture log;
    Morva::Debug::RemoteCommandsHelperImp commands;
    const std::string failure = "handlers.failure();\n";
    const std::string hundredKilobytes(100 * 1024, '7');
    std::string manyWaypoints;
    while (manyWaypoints.size() < 100 * 1024)
        manyWaypoints += "\"lat:43.7 lng:7.4\",";
    const Case cases[] = {
        {"MapView.GetPosition();", true, failure},
        {"MapView.SetZoom(3);", true, std::nullopt},
        {"MapView.SetZoom(x);", false, std::nullopt},
        {"MapLoader.GetMapGroups();", true, failure},
        {"MapLoader.DebugMapPackages();", true, "handlers.mapLoader.installedMapPackages([]);\n"},
        {R"(Search.Geocode("Avenue de la Costa");)", true, failure},
        {"OnlineMaps.Enable();", true, failure},
        {"Traffic.Enable();", true, failure},
        {"Route.SetMode(\"car\");", true, std::nullopt},
        {"Search.Geocode(\"" + hundredKilobytes + "\");", true, failure},
        {"MapView.SetZoom(" + hundredKilobytes + ");", false, std::nullopt},
        {"MapView.SetPosition(" + hundredKilobytes + "," + hundredKilobytes + ");", false, std::nullopt},
        {"MapLoader.LoadMapPackage([" + manyWaypoints + "]);", true, failure},
        {"Route.Calculate([" + manyWaypoints + "]);", true, std::nullopt},
        {"Route.Calculate([" + hundredKilobytes + "]);", true, std::nullopt},
        {hundredKilobytes + ");", false, std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.command.substr(0, 40));
        EXPECT_EQ(commands.CommandHandler(c.command), c.bTaken);
        EXPECT_EQ(Answers(log), c.answer ? std::vector<std::string>{*c.answer} : std::vector<std::string>());
    }
}

// An answer is made only while some appender takes Trace messages.
TEST(RemoteCommandsHelperTest, AnswersAreTraceMessagesOnly)
{
    CLogCapture log;
    Morva::Debug::RemoteCommandsHelperImp commands;
    ASSERT_TRUE(commands.CommandHandler("Version.Get();"));
    const std::vector<std::string> answers = Answers(log);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers.front().starts_with("handlers.version.report({platform:\"linux\", ")) << answers.front();

    auto logger = std::make_unique<Root::CLogger>("global");
    logger->InsertAppender(std::make_unique<Root::CScreenAppender>("%levshort %msg", "", Root::ELogLevel::Debug));
    Root::CSingleton<Root::CLogManager>::ref().SetGlobalLogger(std::move(logger));
    ASSERT_TRUE(commands.CommandHandler("Version.Get();"));
    EXPECT_EQ(Answers(log), std::vector<std::string>());
}
}  // namespace
