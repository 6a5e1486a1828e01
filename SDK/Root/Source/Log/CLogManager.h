#pragma once

#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Log/CLogLevel.h"
#include "Root/Source/String/CFilePath.h"
#include "Root/Source/String/CString.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Root
{
class CLogger;
class JSONObject;

// The process-wide registry of loggers. A source file logs through the configured logger whose dotted
// lower-case class path is the longest prefix of the file's own class path (its path lower-cased, '/' turned
// into '.', cut from the first "application", else "interface", else "sdk", without the extension), else
// through the global logger. The configuration comes from "logging.json" and then "logging_local.json", a
// JSON array of loggers:
//
//   [ { "name": "global", "appenders": [ { "class": "CConsoleAppender", "level": "Info" } ] },
//     { "name": "routing", "classpath": "sdk.routing",
//       "appenders": [ { "class": "CFileAppender", "file": "logs/routing.log", "level": "Debug",
//                        "format": "%levshort %datetime %msg\n", "append": "true", "flush": 10 } ] } ]
//
// A fresh manager sends Debug and above to the console. Loggers are shared, so one that is replaced while
// another thread delivers through it lives until that delivery ends.
class CLogManager
{
public:
    static constexpr size_t kMaxCachedPaths = 4096;

    CLogManager();
    ~CLogManager();
    CLogManager(const CLogManager&) = delete;
    CLogManager& operator=(const CLogManager&) = delete;

    // The logger for a message of this level from sourcePath, or null when the level is below the minimum:
    // then nothing else is looked at.
    static std::shared_ptr<CLogger> LoggerIfEnabled(ELogLevel level, const char* sourcePath)
    {
        CLogManager& manager = CSingleton<CLogManager>::ref();
        if (level < manager.MinimumLogLevel())
            return nullptr;
        return manager.GetLoggerByFilePath(sourcePath);
    }

    // A new global logger with one console appender at Debug; the table stays.
    void Reset();
    // Loads folder/"logging.json", then folder/"logging_local.json" on top.
    void Initialize(const CFilePath& folder);
    // File appenders of later configurations write below this folder.
    void SetSdkRootPath(const CFilePath& path);
    // A file that cannot be opened or read changes nothing; one that is no JSON array of loggers changes
    // nothing either, with a message.
    void LoadConfig(const CFilePath& file);
    void LoadConfigFromJson(const char* text);
    // A "global" entry replaces the global logger, any other the logger of its class path. An entry whose
    // "appenders" is not an array is skipped with a message.
    void LoadLoggerFromJson(const JSONObject* node);
    // Entries of an unknown class, and file appenders without a file, are skipped.
    void LoadAppenderFromJson(CLogger& logger, const JSONObject* node);

    void SetGlobalLogger(std::unique_ptr<CLogger> logger);
    // Replaces a logger of the same class path; lowers the minimum level, never raises it.
    void InsertLogger(const char* classpath, std::unique_ptr<CLogger> logger);
    void RemoveLogger(const char* classpath);
    // Every logger but the global one.
    void RemoveLoggerAll();
    void RefreshMinimumLogLevel();

    std::shared_ptr<CLogger> GetGlobalLogger() const;
    // The lowest level any appender writes; read without a lock.
    ELogLevel MinimumLogLevel() const { return m_eMinimumLevel.load(std::memory_order_relaxed); }

    // Cached by the path text, up to kMaxCachedPaths paths.
    std::shared_ptr<CLogger> GetLoggerByFilePath(const char* sourcePath);
    std::shared_ptr<CLogger> GetLoggerByFilePathUncached(const char* sourcePath) const;
    std::shared_ptr<CLogger> GetLoggerByClasspath(const char* classpath) const;

private:
    // Every logger entry of the configuration text; origin names it in messages.
    void LoadLoggers(std::string_view text, const char* origin);
    std::shared_ptr<CLogger> FindByFilePathLocked(const char* sourcePath) const;
    std::shared_ptr<CLogger> FindByClasspathLocked(std::string classpath) const;
    void RefreshMinimumLogLevelLocked();

    mutable std::mutex m_mutex;
    CFilePath m_sdkRootPath;
    std::shared_ptr<CLogger> m_pGlobalLogger;
    std::unordered_map<CString, std::shared_ptr<CLogger>> m_mapLoggers;
    std::unordered_map<std::string, std::shared_ptr<CLogger>> m_mapFilePathCache;
    std::atomic<ELogLevel> m_eMinimumLevel{ELogLevel::Max};
};
}  // namespace Root
