#pragma once

#include <string>

namespace Library::Internal
{
enum class ECoreLogLevel
{
    Warn,
    Error,
};

// Messages of the library core's threading and task code. Until the engine's log manager is linked in
// here they go to the standard error stream, one line each: level, function, text.
void CoreLog(ECoreLogLevel level, const char* function, const std::string& message);
}  // namespace Library::Internal
