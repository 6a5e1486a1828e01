/*
 * Marks backslash commands in a text in two passes, first putting ESC before each backslash, then
 * closing each command; the other functions return constants.
 */
#include "PAL/Sound/TTS/CLowTTS.h"

namespace PAL::Sound::TTS
{
std::string TtsReplaceCommands(const std::string& text)
{
    constexpr char kEscape = 27;
    std::string marked;
    for (const char c : text)
    {
        if (c == '\\')
            marked += kEscape;
        marked += c;
    }
    std::string result;
    size_t position = 0;
    while (true)
    {
        const size_t escape = marked.find(kEscape, position);
        if (escape == std::string::npos)
            return result + marked.substr(position);
        const size_t blank = marked.find(' ', escape);
        // A command that runs to the end of the text is closed there: "go \x" becomes "go ", ESC,
        // "\x\".
        if (blank == std::string::npos)
            return result + marked.substr(position) + '\\';
        result += marked.substr(position, blank - position) + "\\ ";
        position = blank + 1;
    }
}

std::string TtsPhonemFormat()
{
    return "[[%s]]";
}

bool TtsSupportCommands()
{
    return false;
}

std::string TtsGetDefaultLocale()
{
    return std::string();
}
}  // namespace PAL::Sound::TTS
