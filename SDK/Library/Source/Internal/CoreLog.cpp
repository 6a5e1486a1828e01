/*
 * Writes one line per message to stderr; a level other than Error prints as W.
 */
#include "Library/Source/Internal/CoreLog.h"

#include <cstdio>

namespace Library::Internal
{
void CoreLog(ECoreLogLevel level, const char* function, const std::string& message)
{
    const char levelLetter = level == ECoreLogLevel::Error ? 'E' : 'W';
    std::fprintf(stderr, "%c %s: %s\n", levelLetter, function, message.c_str());
}
}  // namespace Library::Internal
