// Loading of the logging configuration files into the log manager.

#include "Root/Source/Json/JSONObject.h"
#include "Root/Source/Log/CConsoleAppender.h"
#include "Root/Source/Log/CFileAppender.h"
#include "Root/Source/Log/CLogManager.h"
#include "Root/Source/Log/CLogger.h"
#include "Root/Source/Log/CScreenAppender.h"
#include "Root/Source/Log/CSocketAppender.h"

#include "PAL/Filesystem/CLowIO.h"
#include "PAL/System/CLowSystem.h"

#include <optional>
#include <string>

namespace Root
{
namespace
{
// A member's text; a missing member, an array or an object read as empty text.
CString TextOf(const JSONObject& node, const char* key)
{
    const JSONObject* member = node.GetNode(key);
    return member ? member->GetValueAsString() : CString();
}

// An array, or a scalar that holds nothing, which is what an empty array parses to. An object whose members
// are all empty objects parses to a placeholder, which is none.
bool IsArray(const JSONObject* node)
{
    // The map test rejects objects with members; the last test accepts "[]" but refuses a scalar
    // that carries text.
    return node && node->Exists() && node->GetMap().empty() &&
           (!node->GetArray().empty() || node->GetValueAsString().IsEmpty());
}

// The whole file as text; nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const CFilePath& file)
{
    const LowIOHandle handle = CLowIO::LowFileOpen(file.GetBuffer(), CLowIO::ModeRead);
    if (handle == LowIOInvalidHandle())
        return std::nullopt;
    // Sized up front so that the read fills the string in place.
    std::string text(CLowIO::LowFileGetSize(handle), '\0');
    uint32_t read = 0;
    const bool bRead = CLowIO::LowFileRead(handle, text.data(), static_cast<uint32_t>(text.size()), &read);
    // Closed before the result is checked, so the failure return does not leak the handle.
    CLowIO::LowFileClose(handle);
    // A short read counts as a failure, so a truncated configuration is not parsed.
    if (!bRead || read != text.size())
        return std::nullopt;
    return text;
}
}  // namespace

void CLogManager::LoadConfig(const CFilePath& file)
{
    // An unreadable file is passed over without a message, so either configuration file may be
    // absent.
    if (const std::optional<std::string> text = ReadWholeFile(file))
        LoadLoggers(*text, file.GetBuffer());
}

void CLogManager::LoadConfigFromJson(const char* text)
{
    // A null pointer must not reach the string_view constructor, which would measure its length.
    LoadLoggers(text ? std::string_view(text) : std::string_view(), "text");
}

void CLogManager::LoadLoggers(std::string_view text, const char* origin)
{
    JSONObject root;
    if (!root.Load(text.data(), text.size()))
        CLowSystem::SysDbg("Logging configuration '%s' is not JSON; the loggers stay as they were", origin);
    else if (!IsArray(&root))
        CLowSystem::SysDbg("Logging configuration '%s' is not an array of loggers; the loggers stay as they were",
                           origin);
    else
    {
        // Entries take effect one by one, each under its own lock, so another thread may log while
        // only part of the configuration is in place. Of two entries with the same class path, the
        // later one wins.
        for (const auto& logger : root.GetArray())
            LoadLoggerFromJson(logger.get());
    }
    // Locked only now, because the calls above take this mutex themselves.
    std::lock_guard lock(m_mutex);
    m_mapFilePathCache.clear();
}

void CLogManager::LoadLoggerFromJson(const JSONObject* node)
{
    if (node == nullptr)
        return;
    const CString name = TextOf(*node, "name");
    const JSONObject* appenders = node->GetNode("appenders");
    if (!IsArray(appenders))
    {
        CLowSystem::SysDbg("Logging configuration: logger \"%s\" has no \"appenders\" array, skipped",
                           name.GetBuffer());
        return;
    }
    // Filled before it is handed over: InsertLogger reads the logger's level once, so appenders
    // added afterwards would not lower the manager's minimum. With an empty "appenders" array the
    // logger is still registered and silences its class path, as the lookup stops there instead of
    // going on to a parent or the global logger.
    auto logger = std::make_unique<CLogger>(name);
    for (const auto& appender : appenders->GetArray())
        LoadAppenderFromJson(*logger, appender.get());
    // The temporary text behind GetBuffer lives until the end of the full expression, so the
    // pointer stays valid throughout the InsertLogger call.
    if (name == "global")
        SetGlobalLogger(std::move(logger));
    else
        InsertLogger(TextOf(*node, "classpath").GetBuffer(), std::move(logger));
}

void CLogManager::LoadAppenderFromJson(CLogger& logger, const JSONObject* node)
{
    if (node == nullptr)
        return;
    const CString format = TextOf(*node, "format");
    const CString time = TextOf(*node, "time");
    // A missing or misspelt level gives Max, so the appender is created but ignores messages from
    // Trace to Error.
    const ELogLevel level = CLogLevel(TextOf(*node, "level")).GetLevel();
    const CString kind = TextOf(*node, "class");
    if (kind == "CConsoleAppender")
    {
        logger.InsertAppender(std::make_unique<CConsoleAppender>(format, time, level));
    }
    else if (kind == "CScreenAppender")
    {
        logger.InsertAppender(std::make_unique<CScreenAppender>(format, time, level));
    }
    else if (kind == "CSocketAppender")
    {
        logger.InsertAppender(std::make_unique<CSocketAppender>(format, time, level));
    }
    else if (kind == "CFileAppender")
    {
        const CString file = TextOf(*node, "file");
        if (file.IsEmpty())
            return;
        // Both members are optional: without "append" the file starts empty, and without "flush"
        // the interval is 0, which flushes every line. An interval of 10 flushes at every eleventh
        // line.
        const JSONObject* append = node->GetNode("append");
        const JSONObject* flush = node->GetNode("flush");
        CFilePath path;
        {
            // The folder is copied under the lock, as SetSdkRootPath may change it from another
            // thread, and the appender is then built without holding the mutex. Callers must
            // therefore not hold it either.
            std::lock_guard lock(m_mutex);
            path = m_sdkRootPath;
        }
        path.AddPath(CFilePath(file));
        logger.InsertAppender(std::make_unique<CFileAppender>(
            format, time, level, path, append && append->GetValueAsBool(), flush ? flush->GetValueAsInt() : 0));
    }
}
}  // namespace Root
