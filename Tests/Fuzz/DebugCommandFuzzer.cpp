// Feeds arbitrary texts to the command language of the debug interface, with no framework running: the interpreter
// never throws, and every text it would write into an answer becomes one JSON string literal of valid UTF-8 that
// holds nothing which ends it, a line of script or a script element.
#include "Core/Debug/RemoteCommands/CommandAnswers.h"
#include "Core/Debug/RemoteCommands/CommandText.h"
#include "Core/Debug/RemoteCommands/RemoteCommandsHelperImp.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <utf8.h>

namespace
{
// A literal's quotes only at its ends, every other one escaped; no control character, "<", ">", "&", U+2028, U+2029.
bool IsSafeLiteral(std::string_view literal)
{
    if (literal.size() < 2 || literal.front() != '"' || literal.back() != '"' ||
        !utf8::is_valid(literal.begin(), literal.end()) || literal.find("\xE2\x80\xA8") != std::string_view::npos ||
        literal.find("\xE2\x80\xA9") != std::string_view::npos)
        return false;
    for (size_t at = 1; at + 1 < literal.size(); ++at)
    {
        const auto c = static_cast<unsigned char>(literal[at]);
        if (c < 0x20 || c == 0x7F || c == '"' || c == '<' || c == '>' || c == '&')
            return false;
        if (c == '\\')
            ++at;
    }
    // The last quote is not escaped.
    size_t backslashes = 0;
    for (size_t at = literal.size() - 1; at > 1 && literal[at - 1] == '\\'; --at)
        ++backslashes;
    return backslashes % 2 == 0;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Morva::Debug::RemoteCommandsHelperImp commands;
    const std::string text(reinterpret_cast<const char*>(data), size);
    commands.CommandHandler(text);
    if (!IsSafeLiteral(Morva::Debug::ScriptString(text)))
        std::abort();
    for (const std::string& element : Morva::Debug::ListArgument(text))
    {
        if (element.size() >= text.size())
            std::abort();
        if (const std::optional<std::string> latitude = Morva::Debug::CoordinateAfter(element, "lat:"))
            Morva::Debug::DoubleArgument(*latitude);
    }
    return 0;
}
