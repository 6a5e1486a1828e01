#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/CRemoteCommandLines.h"

namespace Online
{
namespace
{
// Code points: every byte but the continuation bytes of a sequence.
size_t Characters(std::string_view text)
{
    size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}
}  // namespace

CRemoteCommandLines::Taken CRemoteCommandLines::Append(std::string_view message)
{
    Taken taken;
    m_buffer.append(message);
    if (Characters(m_buffer) > kLimit)
    {
        m_buffer.clear();
        taken.bFlushed = true;
        return taken;
    }
    size_t lineFeed = 0;
    while ((lineFeed = m_buffer.find('\n')) != std::string::npos)
    {
        if (lineFeed > 0)
            taken.lines.push_back(m_buffer.substr(0, lineFeed));
        m_buffer.erase(0, lineFeed + 1);
    }
    return taken;
}
}  // namespace Online
