/*
 * Resolves a source path to the logger that handles it and keeps a minimum level so that disabled
 * messages can be turned away early. A lookup goes from the path cache to the dotted class path,
 * then up its parents in the table, and ends at the global logger. One mutex guards the table, the
 * cache, the global logger and the root folder; methods ending in Locked expect it to be held
 * already. Replacing or removing loggers also empties the cache, since it holds resolved loggers.
 */
#include "Root/Source/Log/CLogManager.h"

#include "Root/Source/Log/CConsoleAppender.h"
#include "Root/Source/Log/CLogger.h"

#include <algorithm>
#include <utility>

namespace Root
{
namespace
{
// The file's class path: the dotted lower-case path from the first "application", else "interface", else
// "sdk", without the extension; empty when none of the words occurs.
std::string ClasspathOfFile(const char* sourcePath)
{
    CFilePath path(sourcePath);
    path.SimplifyPath();
    path.MakeLower();
    std::string text(path.GetBuffer());
    std::replace(text.begin(), text.end(), '/', '.');

    // The order of the words decides, not their position: "sdk/interface/cview.cpp" gives
    // "interface.cview", because "interface" is tried before "sdk".
    size_t start = std::string::npos;
    for (const char* word : {"application", "interface", "sdk"})
    {
        start = text.find(word);
        if (start != std::string::npos)
            break;
    }
    if (start == std::string::npos)
        return {};
    const size_t extension = text.rfind('.');
    // A last dot before the start is a folder separator, not an extension: "/src/sdk" gives "sdk".
    // Without this test the length below would wrap around.
    const size_t end = extension == std::string::npos || extension < start ? text.size() : extension;
    return text.substr(start, end - start);
}
}  // namespace

CLogManager::CLogManager()
{
    Reset();
}

CLogManager::~CLogManager() = default;

void CLogManager::Reset()
{
    auto global = std::make_unique<CLogger>("global");
    global->InsertAppender(std::make_unique<CConsoleAppender>("", "", ELogLevel::Debug));
    SetGlobalLogger(std::move(global));
}

void CLogManager::Initialize(const CFilePath& folder)
{
    {
        // The lock ends with this block because LoadConfig takes the same non-recursive mutex
        // again.
        std::lock_guard lock(m_mutex);
        m_sdkRootPath = folder;
        m_mapFilePathCache.clear();
    }
    LoadConfig(folder / "logging.json");
    LoadConfig(folder / "logging_local.json");
}

void CLogManager::SetSdkRootPath(const CFilePath& path)
{
    std::lock_guard lock(m_mutex);
    m_sdkRootPath = path;
}

void CLogManager::SetGlobalLogger(std::unique_ptr<CLogger> logger)
{
    // Declared before the lock, so destroyed after it: if this was the last reference, the old
    // logger is torn down with the mutex already released.
    std::shared_ptr<CLogger> previous;
    std::lock_guard lock(m_mutex);
    previous = std::exchange(m_pGlobalLogger, std::move(logger));
    RefreshMinimumLogLevelLocked();
    m_mapFilePathCache.clear();
}

void CLogManager::InsertLogger(const char* classpath, std::unique_ptr<CLogger> logger)
{
    // Read before the move below, which leaves the pointer empty.
    const ELogLevel level = logger->MinimumLogLevel();
    std::lock_guard lock(m_mutex);
    m_mapLoggers[CString(classpath)] = std::move(logger);
    // Replacing a Debug logger by an Error one leaves the minimum at Debug. That costs extra
    // lookups but no wrong output, as appenders filter by their own level; RefreshMinimumLogLevel
    // computes it anew.
    if (level < m_eMinimumLevel.load())
        m_eMinimumLevel = level;
    m_mapFilePathCache.clear();
}

void CLogManager::RemoveLogger(const char* classpath)
{
    std::lock_guard lock(m_mutex);
    m_mapLoggers.erase(CString(classpath));
    RefreshMinimumLogLevelLocked();
    m_mapFilePathCache.clear();
}

void CLogManager::RemoveLoggerAll()
{
    std::lock_guard lock(m_mutex);
    m_mapLoggers.clear();
    RefreshMinimumLogLevelLocked();
    m_mapFilePathCache.clear();
}

void CLogManager::RefreshMinimumLogLevel()
{
    std::lock_guard lock(m_mutex);
    RefreshMinimumLogLevelLocked();
}

// Takes each logger's own mutex while the manager's is held, so code holding a logger's mutex must
// not call into the manager.
void CLogManager::RefreshMinimumLogLevelLocked()
{
    ELogLevel lowest = m_pGlobalLogger ? m_pGlobalLogger->MinimumLogLevel() : ELogLevel::Max;
    for (const auto& entry : m_mapLoggers)
        lowest = std::min(lowest, entry.second->MinimumLogLevel());
    m_eMinimumLevel = lowest;
}

std::shared_ptr<CLogger> CLogManager::GetGlobalLogger() const
{
    std::lock_guard lock(m_mutex);
    return m_pGlobalLogger;
}

std::shared_ptr<CLogger> CLogManager::GetLoggerByFilePath(const char* sourcePath)
{
    std::lock_guard lock(m_mutex);
    const std::string key(sourcePath ? sourcePath : "");
    if (const auto cached = m_mapFilePathCache.find(key); cached != m_mapFilePathCache.end())
        return cached->second;
    // A full cache is dropped whole, which bounds its size without tracking use; paths still in
    // use are resolved again on their next message.
    if (m_mapFilePathCache.size() >= kMaxCachedPaths)
        m_mapFilePathCache.clear();
    std::shared_ptr<CLogger> logger = FindByFilePathLocked(key.c_str());
    m_mapFilePathCache.emplace(key, logger);
    return logger;
}

std::shared_ptr<CLogger> CLogManager::GetLoggerByFilePathUncached(const char* sourcePath) const
{
    std::lock_guard lock(m_mutex);
    return FindByFilePathLocked(sourcePath ? sourcePath : "");
}

std::shared_ptr<CLogger> CLogManager::GetLoggerByClasspath(const char* classpath) const
{
    std::lock_guard lock(m_mutex);
    return FindByClasspathLocked(classpath ? classpath : "");
}

std::shared_ptr<CLogger> CLogManager::FindByFilePathLocked(const char* sourcePath) const
{
    return FindByClasspathLocked(ClasspathOfFile(sourcePath));
}

std::shared_ptr<CLogger> CLogManager::FindByClasspathLocked(std::string classpath) const
{
    // "sdk.routing.cpath" is tried whole, then as "sdk.routing", then as "sdk". Cutting at dots
    // means that a logger for "sdk.rout" does not match; without a dot left, the text becomes
    // empty and the loop ends.
    while (!classpath.empty())
    {
        if (const auto found = m_mapLoggers.find(CString(classpath)); found != m_mapLoggers.end())
            return found->second;
        const size_t dot = classpath.rfind('.');
        classpath.resize(dot == std::string::npos ? 0 : dot);
    }
    return m_pGlobalLogger;
}
}  // namespace Root
