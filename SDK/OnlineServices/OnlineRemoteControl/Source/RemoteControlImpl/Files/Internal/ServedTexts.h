#pragma once

#include <string>
#include <string_view>

namespace Online
{
// The content type of a served file by the text after the last "." of its name, compared exactly (letter case
// included); null for the preset "text/html".
const char* ContentTypeOf(std::string_view fileName);

// A name a script can call: dotted identifiers of ASCII letters, digits, "_" and "$" ("cb", "handlers.file").
bool IsScriptName(std::string_view name);

// The text inside a backquoted script text so that the script sees exactly these bytes: "\", "`" and "${" are
// escaped.
std::string EscapedTemplateText(std::string_view text);
}  // namespace Online
