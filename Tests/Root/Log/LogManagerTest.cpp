/*
 * Checks how level words are read, how CLogManager picks a logger for a source file, how its
 * minimum level moves, and what MORVA_LOG writes. The CLogManagerTest cases use managers of their
 * own. The CGlobalLogTest cases set the global logger of the process-wide manager, which the macro
 * writes through, and TearDown puts that manager back for the next test. Loggers mostly come from
 * LoggerAt, whose format prints the logger's name, so a captured line tells who wrote it.
 */
#include "Root/Source/Log/CLogManager.h"
#include "Root/Source/Log/Log.h"

#include "Support/Log/ScreenLogLines.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

using Root::CLogger;
using Root::CLogLevel;
using Root::CLogManager;
using Root::ELogLevel;

namespace
{
std::unique_ptr<CLogger> LoggerAt(const char* name, ELogLevel level)
{
    auto logger = std::make_unique<CLogger>(name);
    logger->InsertAppender(std::make_unique<Root::CScreenAppender>("%logger %levshort %msg", "", level));
    return logger;
}

// A value that logs a message of its own while it is printed into another.
struct LogsWhilePrinted
{
};
// The inner message is started and finished while the outer one is still being built, so it comes
// out first and must not disturb the outer text.
std::ostream& operator<<(std::ostream& stream, LogsWhilePrinted)
{
    MORVA_LOG(Info) << "inner " << 1.5;
    return stream << "outer value";
}

// Made before a thread's first message, so destroyed after whatever that message left behind on the thread.
struct LogsWhenDestroyed
{
    ~LogsWhenDestroyed() { MORVA_LOG(Info) << "last words " << 4; }
};

// Turns a null logger into text, so a failed lookup shows up as a mismatch instead of a crash.
std::string NameOf(const std::shared_ptr<CLogger>& logger)
{
    return logger ? logger->GetName().GetBuffer() : "<none>";
}

// The process-wide manager as a test leaves it: the default console logger and no others.
class CGlobalLogTest : public ::testing::Test
{
protected:
    // RemoveLoggerAll leaves the global logger in place, so Reset must follow to get rid of the
    // one a test has set.
    void TearDown() override
    {
        Manager().RemoveLoggerAll();
        Manager().Reset();
    }
    static CLogManager& Manager() { return Root::CSingleton<CLogManager>::ref(); }
};
}  // namespace

TEST(CLogLevelTest, WordsAndNames)
{
    // Case is ignored. Words that name no level, the empty word and digits all give Max, so "4" is
    // not read as a number.
    const std::pair<const char*, ELogLevel> words[] = {
        {"warn", ELogLevel::Warn},   {"WARN", ELogLevel::Warn},   {"Warn", ELogLevel::Warn},
        {"trace", ELogLevel::Trace}, {"Error", ELogLevel::Error}, {"Max", ELogLevel::Max},
        {"verbose", ELogLevel::Max}, {"", ELogLevel::Max},        {"4", ELogLevel::Max},
    };
    for (const auto& [word, level] : words)
    {
        SCOPED_TRACE(word);
        EXPECT_EQ(level, CLogLevel(Root::CString(word)).GetLevel());
    }
    EXPECT_STREQ("Info", CLogLevel(ELogLevel::Info).toString());
    EXPECT_STREQ("I", CLogLevel(ELogLevel::Info).toShortString());
    // 0 and 7 belong to no named level and get a fallback text, so a value cast from an integer
    // can still be printed.
    EXPECT_STREQ("Unknown", CLogLevel(static_cast<ELogLevel>(0)).toString());
    EXPECT_STREQ("?", CLogLevel(static_cast<ELogLevel>(7)).toShortString());
}

TEST(CLogManagerTest, FreshManagerLogsDebugAndAboveToTheConsole)
{
    CLogManager manager;
    EXPECT_EQ(ELogLevel::Debug, manager.MinimumLogLevel());
    EXPECT_EQ("global", NameOf(manager.GetGlobalLogger()));
    EXPECT_EQ(ELogLevel::Debug, manager.GetGlobalLogger()->MinimumLogLevel());
}

TEST(CLogManagerTest, SourceFilesFindTheLongestConfiguredClasspath)
{
    CLogManager manager;
    manager.InsertLogger("sdk.routing", LoggerAt("routing", ELogLevel::Info));
    manager.InsertLogger("sdk.routing.source.compute", LoggerAt("compute", ELogLevel::Info));
    manager.InsertLogger("interface.map", LoggerAt("interface", ELogLevel::Info));
    // A path is turned into lower case for the lookup but this key is kept as given, so
    // SDK/Audio/Sound.cpp below ends at global.
    manager.InsertLogger("SDK.Audio", LoggerAt("upper", ELogLevel::Info));

    // The longest classpath wins and folders must match whole: Source/Graph falls back to
    // sdk.routing, while RoutingExtra matches nothing. The first folder is looser, since "mysdk"
    // still counts as sdk. Both kinds of slash are understood.
    const std::pair<const char*, const char*> cases[] = {
        {"/home/dev/src/SDK/Routing/Source/Compute/RouteCompute.cpp", "compute"},
        {"/home/dev/src/SDK/Routing/Source/Graph/Graph.cpp", "routing"},
        {"C:\\build\\SDK\\Routing\\Guide.cpp", "routing"},
        {"/home/dev/src/SDK/Routing/./Source/../Cost.cpp", "routing"},
        {"/home/dev/src/SDK/RoutingExtra/X.cpp", "global"},
        {"/home/dev/src/SDK/Audio/Sound.cpp", "global"},
        {"/home/dev/Interface/Map/View.mm", "interface"},
        {"/home/dev/mysdk/routing/x.cpp", "routing"},
        {"/home/dev/src/Tools/Main.cpp", "global"},
    };
    for (const auto& [path, logger] : cases)
    {
        SCOPED_TRACE(path);
        EXPECT_EQ(logger, NameOf(manager.GetLoggerByFilePath(path)));
        // The cached and the uncached lookup must agree; the cached one runs first and has stored
        // its answer by now.
        EXPECT_EQ(logger, NameOf(manager.GetLoggerByFilePathUncached(path)));
    }
    EXPECT_EQ("routing", NameOf(manager.GetLoggerByClasspath("sdk.routing.source.graph")));
    EXPECT_EQ("global", NameOf(manager.GetLoggerByClasspath("")));
}

TEST(CLogManagerTest, FullPathCacheStartsAgainAndKeepsAnswering)
{
    CLogManager manager;
    manager.InsertLogger("sdk.map", LoggerAt("map", ELogLevel::Info));
    // Ten paths more than the cache may hold, so the limit is passed inside the loop and the
    // lookups after it are checked too.
    for (size_t i = 0; i < CLogManager::kMaxCachedPaths + 10; ++i)
    {
        const std::string path = "SDK/Map/File" + std::to_string(i) + ".cpp";
        ASSERT_EQ("map", NameOf(manager.GetLoggerByFilePath(path.c_str())));
    }
    // File3 was looked up long before the limit was reached. The Tools file of the same name must
    // get a different answer, so the file name alone cannot be the key.
    EXPECT_EQ("map", NameOf(manager.GetLoggerByFilePath("SDK/Map/File3.cpp")));
    EXPECT_EQ("global", NameOf(manager.GetLoggerByFilePath("Tools/File3.cpp")));
}

TEST(CLogManagerTest, MinimumLevelFollowsTheLoggers)
{
    CLogManager manager;
    manager.SetGlobalLogger(LoggerAt("global", ELogLevel::Error));
    EXPECT_EQ(ELogLevel::Error, manager.MinimumLogLevel());
    // A more talkative logger lowers the minimum at once, without a refresh; otherwise its Trace
    // messages would be dropped before reaching it.
    manager.InsertLogger("sdk.map", LoggerAt("map", ELogLevel::Trace));
    EXPECT_EQ(ELogLevel::Trace, manager.MinimumLogLevel());
    // Replacing never raises it; a refresh does.
    manager.InsertLogger("sdk.map", LoggerAt("map", ELogLevel::Warn));
    EXPECT_EQ(ELogLevel::Trace, manager.MinimumLogLevel());
    manager.RefreshMinimumLogLevel();
    EXPECT_EQ(ELogLevel::Warn, manager.MinimumLogLevel());
    manager.RemoveLogger("sdk.absent");
    EXPECT_EQ(ELogLevel::Warn, manager.MinimumLogLevel());
    // Removing them all does recompute the minimum, and the global logger stays, so its Error is
    // what remains.
    manager.RemoveLoggerAll();
    EXPECT_EQ(ELogLevel::Error, manager.MinimumLogLevel());
    // Without a global logger there is no fallback left: lookups can return null, and callers have
    // to check for it.
    manager.SetGlobalLogger(nullptr);
    EXPECT_EQ(ELogLevel::Max, manager.MinimumLogLevel());
    EXPECT_EQ(nullptr, manager.GetLoggerByFilePath("SDK/Map/Tile.cpp"));
}

TEST(CLogManagerTest, ReplacedLoggerStaysUsableByWhoeverHoldsIt)
{
    CLogManager manager;
    manager.InsertLogger("sdk.map", LoggerAt("old", ELogLevel::Debug));
    // Holds shared ownership, so the old logger outlives its replacement. The lookup also fills
    // the cache for this path, which the last check needs: a stale entry would return "old".
    const std::shared_ptr<CLogger> held = manager.GetLoggerByFilePath("SDK/Map/Tile.cpp");
    manager.InsertLogger("sdk.map", LoggerAt("new", ELogLevel::Debug));
    MorvaTest::ScreenLogLines lines;
    held->LogMessage("late", ELogLevel::Info, "SDK/Map/Tile.cpp", 1, "f");
    EXPECT_EQ(std::vector<std::string>{"old I late"}, lines.Take());
    EXPECT_EQ("new", NameOf(manager.GetLoggerByFilePath("SDK/Map/Tile.cpp")));
}

TEST_F(CGlobalLogTest, MessagesBelowTheMinimumAreNeverBuilt)
{
    Manager().SetGlobalLogger(LoggerAt("global", ELogLevel::Warn));
    MorvaTest::ScreenLogLines lines;
    int built = 0;
    // Counts how often an argument is evaluated. Two of the four messages lie below Warn, so the
    // count must end at 2.
    const auto text = [&built](const char* word)
    {
        ++built;
        return word;
    };
    MORVA_LOG(Debug) << text("debug");
    MORVA_LOG(Info).Format("%s %d", text("info"), 3);
    MORVA_LOG(Warn) << text("warn") << ' ' << 2.5;
    MORVA_LOG(Error).Format("%s %d%%", text("error"), 7);
    EXPECT_EQ(2, built);
    EXPECT_EQ((std::vector<std::string>{"global W warn 2.500000", "global E error 7%"}), lines.Take());
}

TEST_F(CGlobalLogTest, MessageCarriesItsSourceFileLineAndFunction)
{
    auto logger = std::make_unique<CLogger>("tests");
    logger->InsertAppender(std::make_unique<Root::CScreenAppender>("%file:%line %func", "", ELogLevel::Trace));
    Manager().SetGlobalLogger(std::move(logger));
    MorvaTest::ScreenLogLines lines;
    // The message must stay on the line directly after this one, or the expected number is wrong.
    const int line = __LINE__ + 1;
    MORVA_LOG(Trace) << "here";
    const std::vector<std::string> written = lines.Take();
    ASSERT_EQ(1u, written.size());
    EXPECT_EQ(std::string(__FILE__) + ":" + std::to_string(line) + " " + __PRETTY_FUNCTION__, written[0]);
}

TEST_F(CGlobalLogTest, EachMessageStartsFromAFreshFormat)
{
    Manager().SetGlobalLogger(LoggerAt("global", ELogLevel::Debug));
    MorvaTest::ScreenLogLines lines;
    // Leaves hex, capitals, sign, precision, fill and boolalpha set at its end. The next message
    // prints the same values and must show 255 and 1.000000, not FF and +1.00.
    MORVA_LOG(Info) << std::hex << std::uppercase << std::showpos << std::setprecision(2) << std::setfill('*') << 255
                    << ' ' << 1.0 << ' ' << std::setw(4) << 7 << std::boolalpha << true;
    MORVA_LOG(Info) << 255 << ' ' << 1.0 << ' ' << std::setw(4) << 7 << ' ' << true;
    MORVA_LOG(Info) << "before " << LogsWhilePrinted() << " after " << 2.0;
    // Must arrive uncut, and the short message after it must carry nothing of it.
    const std::string longText(5000, 'x');
    MORVA_LOG(Info) << longText;
    MORVA_LOG(Info) << "next";
    // On thread exit lastWords is destroyed and logs once more, after the thread's own logging
    // state may already be gone. The join waits for that too, so both lines are there when Take
    // runs.
    std::thread(
        []
        {
            thread_local LogsWhenDestroyed lastWords;
            static_cast<void>(lastWords);
            MORVA_LOG(Warn) << "other thread " << 3;
        })
        .join();
    EXPECT_EQ((std::vector<std::string>{"global I FF +1.00 ***7true", "global I 255 1.000000    7 1",
                                        "global I inner 1.500000", "global I before outer value after 2.000000",
                                        "global I " + longText, "global I next", "global W other thread 3",
                                        "global I last words 4"}),
              lines.Take());
}
