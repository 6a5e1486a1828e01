/*
 * Turns a failed check into text and reports it in one of three ways. The macros pass the
 * condition and the value names as source text, along with the values already printed; Message
 * pairs names with values by position. Failed logs and returns false, FailedThrow logs and throws,
 * and FailedAbort prints to the standard error and ends the process.
 */
#include "Root/Source/Debug/Check.h"

#include "Root/Source/Log/Log.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace Root::Check
{
namespace
{
// The names as the call site wrote them, split at the commas between them, not at those inside a call, a
// braced list or a quoted text: "Sum(a, b), c" gives "Sum(a, b)" and "c".
std::vector<std::string_view> SplitNames(std::string_view names)
{
    // The pieces are views into names and own nothing, so they must not outlive that text.
    std::vector<std::string_view> split;
    int depth = 0;
    char quote = 0;
    size_t start = 0;
    for (size_t i = 0; i < names.size(); ++i)
    {
        const char c = names[i];
        if (quote != 0)
        {
            // Skips the escaped character, so that \" inside a quoted text does not end it.
            if (c == '\\')
                ++i;
            else if (c == quote)
                quote = 0;
        }
        else if (c == '"' || c == '\'')
            quote = c;
        else if (c == '(' || c == '[' || c == '{')
            ++depth;
        else if (c == ')' || c == ']' || c == '}')
            --depth;
        else if (c == ',' && depth == 0)
        {
            // In "Sum(a, b), c" the comma at index 5 is passed over at depth 1; the one at index 9
            // splits, and the next piece starts at 10 as " c", trimmed below.
            split.push_back(names.substr(start, i - start));
            start = i + 1;
        }
    }
    split.push_back(names.substr(start));
    for (std::string_view& name : split)
    {
        while (!name.empty() && name.front() == ' ')
            name.remove_prefix(1);
    }
    return split;
}
}  // namespace

std::string Message(const char* condition, const char* names, const std::vector<std::string>& values)
{
    std::string message = std::string("Check failed: ") + condition;
    // A check without values ends at its condition, with no empty brackets.
    if (values.empty())
        return message;
    const std::vector<std::string_view> split = SplitNames(names);
    message += " (";
    for (size_t i = 0; i < values.size(); ++i)
    {
        if (i > 0)
            message += ", ";
        // Should there be fewer names than values, the remaining values are printed bare instead
        // of reading past the names.
        if (i < split.size())
            message.append(split[i]).append(" = ");
        message += values[i];
    }
    return message + ")";
}

bool Failed(const char* file, int line, const char* condition, const char* names,
            const std::vector<std::string>& values)
{
    // With Error disabled for this file the logger is null and the message is never built; the
    // result is false either way.
    if (const std::shared_ptr<CLogger> logger = CLogManager::LoggerIfEnabled(ELogLevel::Error, file))
        CMessageBuilder(*logger, ELogLevel::Error, file, line, "") << Message(condition, names, values);
    return false;
}

void FailedThrow(const char* file, int line, const char* condition, const char* names,
                 const std::vector<std::string>& values)
{
    // The false is not needed here: the exception is thrown whether or not the logger took the
    // message.
    Failed(file, line, condition, names, values);
    throw std::logic_error(Message(condition, names, values));
}

void FailedAbort(const char* file, int line, const char* condition, const char* names,
                 const std::vector<std::string>& values)
{
    // Goes straight to the standard error, independent of logger levels, and before abort, which
    // runs no destructors.
    std::fprintf(stderr, "%s:%d: %s\n", file, line, Message(condition, names, values).c_str());
    std::abort();
}
}  // namespace Root::Check
