#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Online
{
// The content type of a served file by the text after the last "." of its name, compared exactly (letter case
// included): images and plain texts, which a browser only shows, and the page, scripts and style sheets of the web
// client, which a browser runs (active). None for any other name.
struct ServedType
{
    const char* mimeType;
    bool bActive;
};
std::optional<ServedType> ContentTypeOf(std::string_view fileName);

// A name a script can call: dotted identifiers of ASCII letters, digits, "_" and "$" ("cb", "handlers.file").
bool IsScriptName(std::string_view name);

// The text inside a backquoted script text so that the script sees exactly these bytes: "\", "`" and "${" are
// escaped.
std::string EscapedTemplateText(std::string_view text);
}  // namespace Online
