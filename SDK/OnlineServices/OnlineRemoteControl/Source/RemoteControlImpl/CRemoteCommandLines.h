#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Online
{
// The text received over the command channel until it ends in a line feed. A message may bring part of a line,
// one line or several; a buffer that grows to more than kLimit characters (code points) is flushed whole, with
// the complete lines still in it, so that a client that never sends a line feed cannot fill memory.
//
//   CRemoteCommandLines buffer;
//   buffer.Append("Ping();\nPi");   // {"Ping();"}
//   buffer.Append("ng();\n");       // {"Ping();"}
class CRemoteCommandLines
{
public:
    static constexpr size_t kLimit = 1024;

    struct Taken
    {
        std::vector<std::string> lines;  // non-empty lines, in order, not trimmed
        bool bFlushed = false;
    };

    Taken Append(std::string_view message);

private:
    std::string m_buffer;
};
}  // namespace Online
