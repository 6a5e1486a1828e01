#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/Commands/RemoteCommand.h"

#include "Root/Source/String/CStringConversion.h"

#include <utf8.h>

#include <cmath>
#include <optional>
#include <utility>

namespace Online
{
namespace
{
// The commands read like ECMAScript patterns matched against the whole line: an unescaped "." of a command's name
// stands for any one byte but a line break, and so does every byte of a free argument.
bool IsLineBreak(char c)
{
    return c == '\n' || c == '\r';
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The text between "name(" and the closing ");" at the end of the line; nothing when the line has another form.
std::optional<std::string_view> Arguments(std::string_view line, std::string_view name)
{
    if (line.size() < name.size() + 3 || line.substr(line.size() - 2) != ");")
        return std::nullopt;
    for (size_t i = 0; i < name.size(); ++i)
    {
        const bool bMatches = name[i] == '.' ? !IsLineBreak(line[i]) : line[i] == name[i];
        if (!bMatches)
            return std::nullopt;
    }
    if (line[name.size()] != '(')
        return std::nullopt;
    return line.substr(name.size() + 1, line.size() - name.size() - 3);
}

// (.*): any text without a line break.
bool IsFreeText(std::string_view text)
{
    for (const char c : text)
        if (IsLineBreak(c))
            return false;
    return true;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

double LeadingNumber(std::string_view text)
{
    return Root::CStringConversion::ToDouble(Root::CString(std::string(text).c_str()));
}

// \s*([0-9\-.]+)\s*: the leading number of the group ("1.5.2" gives 1.5, "-" gives 0).
std::optional<double> LooseNumber(std::string_view arguments)
{
    const std::string_view group = Trimmed(arguments);
    if (group.empty())
        return std::nullopt;
    for (const char c : group)
        if (!IsDigit(c) && c != '-' && c != '.')
            return std::nullopt;
    return LeadingNumber(group);
}

// -?\d+ at the front of text; the text after it is left in text.
std::optional<std::string_view> TakeInteger(std::string_view& text)
{
    size_t length = !text.empty() && text.front() == '-' ? 1 : 0;
    const size_t digitsStart = length;
    while (length < text.size() && IsDigit(text[length]))
        ++length;
    if (length == digitsStart)
        return std::nullopt;
    const std::string_view integer = text.substr(0, length);
    text.remove_prefix(length);
    return integer;
}

// \s*(-?\d+)\s*,\s*(-?\d+)\s*
std::optional<std::pair<std::string_view, std::string_view>> IntegerPair(std::string_view arguments)
{
    std::string_view rest = Trimmed(arguments);
    const auto first = TakeInteger(rest);
    rest = Trimmed(rest);
    if (!first || rest.empty() || rest.front() != ',')
        return std::nullopt;
    rest = Trimmed(rest.substr(1));
    const auto second = TakeInteger(rest);
    if (!second || !rest.empty())
        return std::nullopt;
    return std::make_pair(*first, *second);
}

// A command of the kind with one of its values set; the others keep their defaults.
RemoteCommand Made(ERemoteCommand kind)
{
    RemoteCommand command;
    command.kind = kind;
    return command;
}

template <class Value> RemoteCommand Made(ERemoteCommand kind, Value RemoteCommand::*field, Value value)
{
    RemoteCommand command = Made(kind);
    command.*field = std::move(value);
    return command;
}

// Both in 1e-5 degree, truncated toward zero; nothing outside the world.
std::optional<Library::LONGPOSITION> WorldPosition(double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 18000000.0 || std::fabs(y) > 9000000.0)
        return std::nullopt;
    return Library::LONGPOSITION(static_cast<int32_t>(x), static_cast<int32_t>(y));
}

RemoteCommandParse PositionCommand(ERemoteCommand kind, double x, double y)
{
    const std::optional<Library::LONGPOSITION> position = WorldPosition(x, y);
    if (!position)
        return ERemoteCommandError::BadPosition;
    return Made(kind, &RemoteCommand::position, *position);
}

// A GPS command whose arguments are not the numbers it takes is that command still, refused for its number.
std::optional<RemoteCommandParse> ParseGpsCommand(std::string_view line)
{
    if (const auto arguments = Arguments(line, "GPS.SetCourse"))
    {
        if (const auto course = LooseNumber(*arguments))
            return Made(ERemoteCommand::SetCourse, &RemoteCommand::value, *course);
        return ERemoteCommandError::BadNumber;
    }
    if (const auto arguments = Arguments(line, "GPS.SetSpeed"))
    {
        if (const auto speed = LooseNumber(*arguments))
            return Made(ERemoteCommand::SetSpeed, &RemoteCommand::value, *speed);
        return ERemoteCommandError::BadNumber;
    }
    if (const auto arguments = Arguments(line, "GPS.SetPosition"))
    {
        if (const auto xy = IntegerPair(*arguments))
            return PositionCommand(ERemoteCommand::SetPosition, LeadingNumber(xy->first), LeadingNumber(xy->second));
        return ERemoteCommandError::BadNumber;
    }
    return std::nullopt;
}

std::optional<RemoteCommandParse> ParseFreeTextCommand(std::string_view line)
{
    if (const auto arguments = Arguments(line, "Debugging.EnableOnlineIoLogging"); arguments && IsFreeText(*arguments))
    {
        const bool bEnabled = Root::CStringConversion::ToBool(Root::CString(std::string(*arguments).c_str()));
        return Made(ERemoteCommand::EnableOnlineIoLogging, &RemoteCommand::bEnabled, bEnabled);
    }
    if (const auto arguments = Arguments(line, "AddTraffic"); arguments && IsFreeText(*arguments))
    {
        // (.*),(.*): the longitude after the last comma.
        const size_t comma = arguments->rfind(',');
        if (comma != std::string_view::npos)
        {
            const double latitude = LeadingNumber(arguments->substr(0, comma));
            const double longitude = LeadingNumber(arguments->substr(comma + 1));
            return PositionCommand(ERemoteCommand::AddTraffic, longitude * 100000.0, latitude * 100000.0);
        }
    }
    if (const auto arguments = Arguments(line, "GetRoute"); arguments && IsFreeText(*arguments))
        return Made(ERemoteCommand::GetRoute);
    if (const auto arguments = Arguments(line, "SetFlags"); arguments && IsFreeText(*arguments))
    {
        if (arguments->size() >= 2 && arguments->front() == '"' && arguments->back() == '"')
            return Made(ERemoteCommand::SetFlags, &RemoteCommand::text,
                        std::string(arguments->substr(1, arguments->size() - 2)));
    }
    if (const auto arguments = Arguments(line, "AddRouteDuration"); arguments && IsFreeText(*arguments))
        return Made(ERemoteCommand::AddRouteDuration);
    return std::nullopt;
}
}  // namespace

RemoteCommandParse ParseRemoteCommand(std::string_view line)
{
    if (utf8::find_invalid(line.begin(), line.end()) != line.end())
        return ERemoteCommandError::NotUtf8;
    if (static_cast<size_t>(utf8::unchecked::distance(line.begin(), line.end())) > kMaxRemoteCommandLength)
        return ERemoteCommandError::TooLong;

    if (line == "Ping();")
        return Made(ERemoteCommand::Ping);
    if (const auto arguments = Arguments(line, "GL.CurrentFrame"); arguments && arguments->empty())
        return Made(ERemoteCommand::CurrentFrame);
    if (auto gps = ParseGpsCommand(line))
        return *gps;
    if (auto command = ParseFreeTextCommand(line))
        return *command;
    return ERemoteCommandError::Unknown;
}

const char* RemoteCommandErrorText(ERemoteCommandError error)
{
    switch (error)
    {
    case ERemoteCommandError::Unknown:
        return "Unknown command";
    case ERemoteCommandError::TooLong:
        return "Command too long";
    case ERemoteCommandError::NotUtf8:
        return "Command is not UTF-8 text";
    case ERemoteCommandError::BadPosition:
        return "Position outside the world";
    case ERemoteCommandError::BadNumber:
        return "Not a number the command takes";
    case ERemoteCommandError::TooManyWaiting:
        return "Too many commands waiting";
    }
    return "Unknown command";
}
}  // namespace Online
