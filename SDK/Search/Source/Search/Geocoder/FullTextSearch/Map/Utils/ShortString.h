#pragma once

#include <string>

namespace Search::StreamUtils
{
// Names, language codes and trie labels are stored as short strings: a length byte, then that many bytes of UTF-8.
// Cuts text at the start of its first invalid UTF-8 sequence and logs the error ("Invalid utf-8 string: " and
// what remains, in double quotes), so that nothing invalid is passed on.
void KeepValidUtf8(std::string& text);
}  // namespace Search::StreamUtils
