/*
 * Writes JSON logging configurations and checks which loggers, levels and output lines CLogManager
 * makes of them. A test puts the text below the fixture's roots, calls Initialize with the bundle
 * folder name, then sends messages through LinesOf or asks for the minimum level. The refusal test
 * passes its text straight to LoadConfigFromJson and reads stderr instead. Tests with many broken
 * inputs build a manager for each input, while the others use the fixture's one.
 */
#include "Root/Source/Log/CLogManager.h"
#include "Root/Source/Log/CLogger.h"

#include "Support/Log/ScreenLogLines.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Root::CLogManager;
using Root::ELogLevel;

namespace
{
// Resources lie in the bundle folder "res"; file appenders write below the writable root.
class CLogConfigTest : public ::testing::Test
{
protected:
    void WriteConfig(const char* name, const std::string& text)
    {
        m_roots.Folder().WriteFile(std::string("bundle/res/") + name, text);
    }

    // The lines a message from source path writes through the manager's loggers, screen appenders only.
    std::vector<std::string> LinesOf(const char* sourcePath, ELogLevel level, const char* text)
    {
        // The capture has to stand before the message is logged. A path without any logger gives
        // an empty list, the same result as a message that was dropped for its level.
        MorvaTest::ScreenLogLines lines;
        if (const auto logger = m_manager.GetLoggerByFilePath(sourcePath))
            logger->LogMessage(text, level, sourcePath, 1, "f");
        return lines.Take();
    }

    // Declared before the manager, so it is destroyed after it and the roots outlive the loggers
    // that write below them.
    MorvaTest::ScopedMorvaRoots m_roots;
    CLogManager m_manager;
};

constexpr const char* kScreen = R"({"class": "CScreenAppender", "format": "%logger %levshort %msg", "level": "%s"})";

std::string Screen(const char* level)
{
    std::string appender = kScreen;
    // No placeholder of the format itself begins with "%s", so the first match is the level slot.
    // Screen("Info") thus ends in "level": "Info"}.
    appender.replace(appender.find("%s"), 2, level);
    return appender;
}
}  // namespace

TEST_F(CLogConfigTest, LocalFileIsLoadedOnTopOfTheMainOne)
{
    WriteConfig("logging.json", R"([
        {"name": "global", "appenders": [)" +
                                    Screen("Error") + R"(]},
        {"name": "audio", "classpath": "sdk.audio", "appenders": [)" +
                                    Screen("Debug") + R"(]},
        {"name": "map", "classpath": "sdk.map", "appenders": [)" +
                                    Screen("Info") + R"(]}
    ])");
    // Names the same classpath as the audio entry of the main file but leaves "global" and "map"
    // out, which shows that entries are replaced one by one and not as a whole list.
    WriteConfig("logging_local.json", R"([
        {"name": "audio-local", "classpath": "sdk.audio", "appenders": [)" +
                                          Screen("trace") + R"(]}
    ])");
    m_manager.Initialize("res");

    // The lowest level of all loggers: Error from global, Info from map and Trace from
    // audio-local, whose lower-case word counts as well.
    EXPECT_EQ(ELogLevel::Trace, m_manager.MinimumLogLevel());
    EXPECT_EQ(std::vector<std::string>{"audio-local T a"}, LinesOf("SDK/Audio/Sound.cpp", ELogLevel::Trace, "a"));
    EXPECT_EQ(std::vector<std::string>{"map I m"}, LinesOf("SDK/Map/Tile.cpp", ELogLevel::Info, "m"));
    // No entry covers sdk.routing, so global answers. Its appender starts at Error, which drops
    // the Warn message and lets the next one through.
    EXPECT_TRUE(LinesOf("SDK/Routing/Route.cpp", ELogLevel::Warn, "r").empty());
    EXPECT_EQ(std::vector<std::string>{"global E r"}, LinesOf("SDK/Routing/Route.cpp", ELogLevel::Error, "r"));
}

TEST_F(CLogConfigTest, BrokenFilesLeaveTheDefaults)
{
    // The texts fail at different depths: no complete JSON, an object at the top, elements that
    // are no objects, and appenders that are missing or are no array.
    const char* const broken[] = {
        "",
        "[{\"name\": \"global\", \"appenders\": [",
        "not json",
        "{\"name\": \"global\", \"appenders\": []}",
        "[1, \"two\", null, [3]]",
        "[{\"name\": \"global\"}]",
        "[{\"name\": \"global\", \"appenders\": \"CScreenAppender\"}]",
        "[{\"name\": \"global\", \"appenders\": {\"class\": \"CScreenAppender\"}}]",
        "[] trailing",
    };
    for (const char* text : broken)
    {
        SCOPED_TRACE(text);
        // A new manager for each text, so that the defaults seen below cannot be left over from an
        // earlier round.
        CLogManager manager;
        m_roots.Folder().WriteFile("bundle/res/logging.json", text);
        manager.Initialize("res");
        EXPECT_EQ(ELogLevel::Debug, manager.MinimumLogLevel());
        EXPECT_EQ("global", std::string(manager.GetGlobalLogger()->GetName().GetBuffer()));
    }
    CLogManager missing;
    missing.Initialize("absent");
    EXPECT_EQ(ELogLevel::Debug, missing.MinimumLogLevel());
}

TEST_F(CLogConfigTest, MalformedConfigurationsAreRefusedWithAMessage)
{
    struct Case
    {
        const char* text;
        const char* message;
    };
    // Three stages of refusal, each with its own message: the text does not parse, the top level
    // is no array, or an entry lacks its appenders array. JSON does not count a form feed as white
    // space and forbids leading zeros, so the last two cases fail in the parser.
    const Case cases[] = {
        {R"([{"appenders":{}}])", "has no \"appenders\" array"},
        {R"([{"name":"global","appenders":{"a":{}}}])", "has no \"appenders\" array"},
        {R"([{"name":"global","appenders":{"a":{"b":{}}}}])", "has no \"appenders\" array"},
        {R"([{"name":{},"classpath":[],"appenders":{"class":{}}}])", "has no \"appenders\" array"},
        {R"([{}, null, [], [{"name":"global"}]])", "has no \"appenders\" array"},
        {R"({"name":"global","appenders":[]})", "is not an array of loggers"},
        {R"({"a":{}})", "is not an array of loggers"},
        {"[{\"name\":\"global\",\"appenders\":[]}]\f", "is not JSON"},
        {R"([{"name":"global","appenders":[01]}])", "is not JSON"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        CLogManager manager;
        testing::internal::CaptureStderr();
        EXPECT_NO_THROW(manager.LoadConfigFromJson(c.text));
        // Searches for the message anywhere in stderr, so other output around it does no harm.
        // Reading also ends the capture, which the next round starts again.
        EXPECT_NE(testing::internal::GetCapturedStderr().find(c.message), std::string::npos);
        EXPECT_EQ(ELogLevel::Debug, manager.MinimumLogLevel());
        EXPECT_EQ("global", std::string(manager.GetGlobalLogger()->GetName().GetBuffer()));
    }
}

TEST_F(CLogConfigTest, WrongTypesInsideAnEntryFallBackWithoutThrowing)
{
    WriteConfig("logging.json", R"([{"name": "odd", "classpath": "sdk.e", "appenders": [
        {"class": "CFileAppender", "file": {}, "level": "Info"},
        {"class": "CFileAppender", "file": "logs/odd.log", "level": [], "append": {}, "flush": {"x": {}}},
        {"class": {}, "level": "Info"},
        {"class": ["CScreenAppender"], "level": "Info"},
        {"class": "CScreenAppender", "level": "Info", "format": {"a": {}}, "time": []}
    ]}])");
    ASSERT_NO_THROW(m_manager.Initialize("res"));
    const std::vector<std::string> lines = LinesOf("SDK/E/x.cpp", ELogLevel::Info, "e");
    // Of the five appenders just the last one reaches the screen. A class that is an object or an
    // array makes no screen appender, even when the array holds the right word.
    ASSERT_EQ(1u, lines.size());
    // The format was an object, so the default one is used, and that begins with the short level.
    EXPECT_EQ("I ", lines[0].substr(0, 2));
}

TEST_F(CLogConfigTest, EntriesOfWrongShapeFallBackPerField)
{
    WriteConfig("logging.json", R"([
        {"name": "first", "classpath": "sdk.a", "appenders": [)" +
                                    Screen("Warn") + R"(]},
        {"name": "no appenders", "classpath": "sdk.b"},
        {"name": "odd", "classpath": "sdk.c", "appenders": [
            {"class": "CScreenAppender", "level": 4},
            {"class": "CUnknownAppender", "level": "Trace"},
            {"class": "CFileAppender", "level": "Trace"},
            {"class": "CScreenAppender", "level": {"nested": "Trace"}},
            {"class": "CScreenAppender", "level": "Info", "format": ["%msg"]},
            "CScreenAppender"
        ]},
        {"name": "empty", "classpath": "sdk.d", "appenders": []}
    ])");
    m_manager.Initialize("res");

    EXPECT_EQ(std::vector<std::string>{"first W a"}, LinesOf("SDK/A/x.cpp", ELogLevel::Warn, "a"));
    // An entry without an appenders array makes no logger, so its classpath falls back to global.
    EXPECT_EQ("global", std::string(m_manager.GetLoggerByClasspath("sdk.b")->GetName().GetBuffer()));
    // Levels that are no level words write nothing; a format that is no text takes the default.
    const std::vector<std::string> odd = LinesOf("SDK/C/x.cpp", ELogLevel::Info, "c");
    // The message is Info, so the appenders marked Trace would have added lines had they been made
    // as screen appenders.
    ASSERT_EQ(1u, odd.size());
    EXPECT_EQ("I ", odd[0].substr(0, 2));
    EXPECT_EQ(" c\n", odd[0].substr(odd[0].size() - 3));
    // An empty array, unlike a missing one, does make a logger. Having no appender, it reports
    // Max, where a fallback to global would have reported another level.
    EXPECT_EQ(ELogLevel::Max, m_manager.GetLoggerByClasspath("sdk.d")->MinimumLogLevel());
}

TEST_F(CLogConfigTest, FileAppendersWriteBelowTheResourceRoot)
{
    // "append" is given as a word in capitals and still counts as true, since the older line
    // survives. A "flush" that is no truth value does not keep the appender from writing.
    WriteConfig("logging.json", R"([{"name": "global", "appenders": [
        {"class": "CFileAppender", "file": "logs/engine.log", "level": "Info", "format": "%level %msg\n",
         "append": "TRUE", "flush": "often"}
    ]}])");
    m_roots.Folder().WriteFile("data/res/logs/engine.log", "kept\n");
    m_manager.Initialize("res");
    m_manager.GetLoggerByFilePath("SDK/Map/Tile.cpp")->LogMessage("written", ELogLevel::Warn, "f.cpp", 1, "f");
    m_manager.GetLoggerByFilePath("SDK/Map/Tile.cpp")->LogMessage("dropped", ELogLevel::Debug, "f.cpp", 1, "f");
    // The file is read after Reset, so the test does not depend on when a line reaches the file
    // while its logger lives.
    m_manager.Reset();
    EXPECT_EQ("kept\nWarn written\n", m_roots.Folder().ReadFile("data/res/logs/engine.log"));
}
