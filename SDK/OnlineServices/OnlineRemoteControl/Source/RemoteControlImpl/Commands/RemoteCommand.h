#pragma once

#include "Library/Source/Geo/LongPosition.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace Online
{
// One line of the remote control's command language, read like a script call ("Ping();",
// "GPS.SetPosition(1710000, 4814000);"). The parser is pure: running a command is the service's work.
//
//   const RemoteCommandParse parse = ParseRemoteCommand("AddTraffic(48.14, 17.1);");
//   if (const auto* command = std::get_if<RemoteCommand>(&parse)) ... command->position ...
enum class ERemoteCommand
{
    Ping,                   // Ping();
    CurrentFrame,           // GL.CurrentFrame();
    SetCourse,              // GPS.SetCourse(degrees);             value
    SetSpeed,               // GPS.SetSpeed(km/h);                 value
    SetPosition,            // GPS.SetPosition(x, y);              position, in 1e-5 degree
    EnableOnlineIoLogging,  // Debugging.EnableOnlineIoLogging(b);  bEnabled
    AddTraffic,             // AddTraffic(latitude, longitude);    position, in 1e-5 degree
    GetRoute,               // GetRoute(anything);
    SetFlags,               // SetFlags("text");                   text
    AddRouteDuration,       // AddRouteDuration(anything);
};

struct RemoteCommand
{
    ERemoteCommand kind = ERemoteCommand::Ping;
    double value = 0.0;
    Library::LONGPOSITION position;
    bool bEnabled = false;
    std::string text;
};

// Why a line is no command of the language; an unknown one goes to the application's handler then.
enum class ERemoteCommandError
{
    Unknown,         // no command of the language has this form
    TooLong,         // more than kMaxRemoteCommandLength characters
    NotUtf8,         // the line is no UTF-8 text
    BadPosition,     // a coordinate that is no number of the world's range
    BadNumber,       // a GPS command whose argument is not the number it takes ("GPS.SetCourse(nan);")
    TooManyWaiting,  // the client's commands waiting for the engine are as many as it may have
};

// The longest line in characters (code points): longer text never forms a command on the channel either.
constexpr size_t kMaxRemoteCommandLength = 1024;

using RemoteCommandParse = std::variant<RemoteCommand, ERemoteCommandError>;

RemoteCommandParse ParseRemoteCommand(std::string_view line);

// The error as the client page is told it, without the line (which could hold anything).
const char* RemoteCommandErrorText(ERemoteCommandError error);
}  // namespace Online
