#include "Root/Source/Log/CConsoleAppender.h"
#include "Root/Source/Log/CFileAppender.h"
#include "Root/Source/Log/CSocketAppender.h"

#include "CRecordingAppender.h"
#include "Support/Log/ScreenLogLines.h"
#include "Support/Patterns/Patterns.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include "PAL/Network/CLowHttp.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

using Root::CString;
using Root::ELogLevel;

namespace
{
std::string ThisThread()
{
    std::ostringstream text;
    text << reinterpret_cast<const void*>(pthread_self());
    return text.str();
}

// One message through an appender of the given formats; the line it wrote.
std::string LineOf(const char* format, const char* timeFormat, const char* text, ELogLevel level = ELogLevel::Debug)
{
    CRecordingAppender appender(format, timeFormat, ELogLevel::Trace);
    appender.LogMessage(text, level, "SDK/Map/Tile.cpp", 42, "void Map::Load(int)", "global");
    return appender.m_lines.empty() ? std::string("<nothing>") : appender.m_lines.front().first;
}

class CFakeConnection : public CLowHttpConnection
{
public:
    CLowHttpConnection& operator<<(const std::string& text) override
    {
        m_sent.push_back(text);
        return *this;
    }
    std::string Get(const std::string&) override { return {}; }
    void Set(const std::string&, std::string) override {}
    std::string Header(const std::string&) override { return {}; }
    void SetStatus(int) override {}
    void AddHeader(const std::string&, const std::string&) override {}
    void SendFile(const std::string&) override {}

    std::vector<std::string> m_sent;
};
}  // namespace

TEST(LogAppenderTest, PlaceholdersAreReplacedInTheirOrder)
{
    struct CCase
    {
        const char* format;
        const char* text;
        ELogLevel level;
        std::string expected;
    };
    const CCase cases[] = {
        {"[%level] %logger: %msg", "x", ELogLevel::Debug, "[Debug] global: x"},
        {"%levshort|%file|%line|%func", "x", ELogLevel::Error, "E|SDK/Map/Tile.cpp|42|void Map::Load(int)"},
        {"%msg", "%file at %line", ELogLevel::Info, "SDK/Map/Tile.cpp at 42"},
        {"%lev%msg", "short", ELogLevel::Error, "E"},
        {"%%msg", "line", ELogLevel::Info, "42"},
        {"%thread", "x", ELogLevel::Info, ThisThread()},
        {"no placeholder", "x", ELogLevel::Warn, "no placeholder"},
        {"%level %levshort", "x", static_cast<ELogLevel>(9), "Unknown ?"},
        {"%level %levshort", "x", ELogLevel::Max, "Max M"},
    };
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(c.expected, LineOf(c.format, "", c.text, c.level));
    }
}

TEST(LogAppenderTest, DefaultsAndTimeFormats)
{
    EXPECT_TRUE(MorvaTest::MatchesWhole(LineOf("", "", "ready", ELogLevel::Error),
                                        R"(E \d\d/\d\d/\d\d \d\d:\d\d:\d\d 0x[0-9a-f]+ ready\n)"));
    EXPECT_TRUE(MorvaTest::MatchesWhole(LineOf("%datetime", "%H:%M", "x"), R"(\d\d:\d\d)"));
    // A time that does not fit 80 bytes renders as nothing.
    EXPECT_EQ("[]", LineOf("[%datetime]", std::string(100, 'y').c_str(), "x"));
}

TEST(LogAppenderTest, AppenderWritesOnlyFromItsLevelUp)
{
    CRecordingAppender appender("%msg", "", ELogLevel::Warn);
    for (ELogLevel level : {ELogLevel::Trace, ELogLevel::Info, ELogLevel::Warn, ELogLevel::Error})
        appender.LogMessage(Root::CLogLevel(level).toString(), level, "f.cpp", 1, "f", "global");
    const std::vector<std::pair<std::string, ELogLevel>> expected{{"Warn", ELogLevel::Warn},
                                                                  {"Error", ELogLevel::Error}};
    EXPECT_EQ(expected, appender.m_lines);
}

TEST(LogAppenderTest, ConsolePrintsPercentSignsAsThemselves)
{
    Root::CConsoleAppender console("%msg", "", ELogLevel::Debug);
    testing::internal::CaptureStderr();
    console.LogMessage("100% %s done", ELogLevel::Info, "f.cpp", 1, "f", "global");
    EXPECT_EQ("100% %s done\n", testing::internal::GetCapturedStderr());
}

TEST(LogAppenderTest, ScreenAppenderEmitsLineAndLevel)
{
    MorvaTest::ScreenLogLines lines;
    Root::CScreenAppender screen("%levshort %msg", "", ELogLevel::Info);
    screen.LogMessage("shown", ELogLevel::Warn, "f.cpp", 1, "f", "global");
    screen.LogMessage("hidden", ELogLevel::Debug, "f.cpp", 1, "f", "global");
    EXPECT_EQ(std::vector<std::string>{"W shown"}, lines.Take());
}

TEST(LogAppenderTest, SocketAppenderSendsOnlyTraceScriptLines)
{
    Root::CSocketAppender socket("%msg", "", ELogLevel::Trace);
    socket.LogMessage("js:alert(0)", ELogLevel::Trace, "f.cpp", 1, "f", "global");

    auto connection = std::make_shared<CFakeConnection>();
    Root::CSocketAppender::SetSocketConnection(connection);
    socket.LogMessage("js:alert(1)", ELogLevel::Trace, "f.cpp", 1, "f", "global");
    socket.LogMessage("js:alert(2)", ELogLevel::Debug, "f.cpp", 1, "f", "global");
    socket.LogMessage("alert(3)", ELogLevel::Trace, "f.cpp", 1, "f", "global");
    Root::CSocketAppender::SetSocketConnection(nullptr);
    socket.LogMessage("js:alert(4)", ELogLevel::Trace, "f.cpp", 1, "f", "global");

    EXPECT_EQ(std::vector<std::string>{"alert(1)"}, connection->m_sent);
    EXPECT_EQ(1, connection.use_count());
}

TEST(LogAppenderTest, FileAppenderStartsEmptyOrAppends)
{
    MorvaTest::ScopedMorvaRoots roots;
    const char* path = "logs/engine.log";
    const auto write = [path](bool append, const char* text)
    {
        Root::CFileAppender file("%msg\n", "", ELogLevel::Debug, path, append, 0);
        file.LogMessage(text, ELogLevel::Info, "f.cpp", 1, "f", "global");
    };
    write(false, "first");
    EXPECT_EQ("first\n", roots.Folder().ReadFile("data/logs/engine.log"));
    write(true, "Stra\xC3\x9F"
                "e");
    EXPECT_EQ("first\nStra\xC3\x9F"
              "e\n",
              roots.Folder().ReadFile("data/logs/engine.log"));
    write(false, "again");
    EXPECT_EQ("again\n", roots.Folder().ReadFile("data/logs/engine.log"));
}

TEST(LogAppenderTest, FileAppenderOnAFolderStaysSilentAndLeavesTheFolderAlone)
{
    MorvaTest::ScopedMorvaRoots roots;
    roots.Folder().WriteFile("data/logs/keep.txt", "x");
    Root::CFileAppender file("%msg\n", "", ELogLevel::Debug, "logs", false, 0);
    file.LogMessage("lost", ELogLevel::Error, "f.cpp", 1, "f", "global");
    EXPECT_EQ("x", roots.Folder().ReadFile("data/logs/keep.txt"));
}
