#pragma once

#include "Root/Source/Log/CLogLevel.h"
#include "Root/Source/String/CString.h"

#include <optional>
#include <sstream>
#include <stdexcept>

namespace Root
{
class CLogger;

// Collects one message and hands it to its logger when it goes out of scope. Floating-point values print in
// fixed notation with six decimals. Made by MORVA_LOG (Root/Source/Log/Log.h) only when the message's level
// passes, never directly at a call site.
class CMessageBuilder
{
public:
    CMessageBuilder(CLogger& logger, ELogLevel level, const char* file, int line, const char* function);
    ~CMessageBuilder();
    CMessageBuilder(const CMessageBuilder&) = delete;
    CMessageBuilder& operator=(const CMessageBuilder&) = delete;

    template <class T> CMessageBuilder& operator<<(const T& value)
    {
        m_stream << value;
        return *this;
    }

    // printf-style through CString::Format; a pattern the C library refuses is appended as it stands.
    template <class... Args> CMessageBuilder& Format(const char* pattern, const Args&... args)
    {
        CString text;
        try
        {
            text.Format(pattern, args...);
        }
        catch (const std::length_error&)
        {
            text = pattern;
        }
        m_stream << text;
        return *this;
    }

private:
    CLogger& m_logger;
    // Made only when the thread's stream cannot serve: while another message of the thread is being built (a value
    // whose printing logs), or once the thread's stream is gone at its end.
    std::optional<std::ostringstream> m_ownStream;
    // The thread's stream, set up once and emptied for each message, as setting one up costs more than the rest of
    // a short message; or the message's own.
    std::ostringstream& m_stream;
    ELogLevel m_eLevel;
    const char* m_szFile;
    int m_nLine;
    const char* m_szFunction;
};
}  // namespace Root
