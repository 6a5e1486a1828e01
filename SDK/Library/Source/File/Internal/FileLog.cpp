#include "Library/Source/File/Internal/FileLog.h"

#include "PAL/System/CLowSystem.h"

#include <cstdarg>
#include <string>

namespace Library::Detail
{
namespace
{
void Log(const char* level, const char* format, va_list arguments)
{
    const std::string line = std::string(level) + format;
    CLowSystem::SysDbgV(line.c_str(), arguments);
}
}  // namespace

void LogFileWarning(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    Log("[Warn] ", format, arguments);
    va_end(arguments);
}

void LogFileError(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    Log("[Error] ", format, arguments);
    va_end(arguments);
}
}  // namespace Library::Detail
