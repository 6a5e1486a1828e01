#include "Root/Source/Log/CMessageBuilder.h"

#include "Root/Source/Log/CLogger.h"

#include <cstddef>
#include <ios>
#include <string>

namespace Root
{
namespace
{
// Read while the thread's last destructors run, so of a type that has no destructor itself.
thread_local bool t_bThreadStreamGone = false;

struct TThreadStream
{
    TThreadStream() = default;
    TThreadStream(const TThreadStream&) = delete;
    TThreadStream& operator=(const TThreadStream&) = delete;
    ~TThreadStream() { t_bThreadStreamGone = true; }

    std::ostringstream stream;
    bool busy = false;
};
thread_local TThreadStream t_threadStream;

constexpr size_t kKeptBufferSize = 4096;
constexpr std::ios_base::fmtflags kMessageFlags = std::ios_base::skipws | std::ios_base::dec | std::ios_base::fixed;

// The thread's stream emptied and in the state of a new one with fixed notation, or a new one of the message's own.
std::ostringstream& StreamFor(std::optional<std::ostringstream>& own)
{
    if (t_bThreadStreamGone || t_threadStream.busy)
    {
        own.emplace();
        own->flags(kMessageFlags);
        return *own;
    }
    std::ostringstream& stream = t_threadStream.stream;
    // Emptied from an lvalue, which keeps the buffer that earlier messages grew.
    const std::string empty;
    stream.str(empty);
    stream.clear();
    stream.flags(kMessageFlags);
    stream.precision(6);
    stream.width(0);
    stream.fill(' ');
    t_threadStream.busy = true;
    return stream;
}
}  // namespace

CMessageBuilder::CMessageBuilder(CLogger& logger, ELogLevel level, const char* file, int line, const char* function)
    : m_logger(logger), m_stream(StreamFor(m_ownStream)), m_eLevel(level), m_szFile(file), m_nLine(line),
      m_szFunction(function)
{
}

CMessageBuilder::~CMessageBuilder()
{
    try
    {
        m_logger.LogMessage(CString(m_stream.str()), m_eLevel, m_szFile, m_nLine, m_szFunction);
    }
    catch (...)
    {
        // A message that cannot be delivered (memory ran out) is lost; the caller goes on.
    }
    if (m_ownStream)
        return;
    // A buffer that one long message grew is not kept for the thread's life.
    if (m_stream.view().size() > kKeptBufferSize)
        m_stream.str(std::string());
    t_threadStream.busy = false;
}
}  // namespace Root
