#include "Root/Source/Log/CMessageBuilder.h"

#include "Root/Source/Log/CLogger.h"

#include <ios>

namespace Root
{
CMessageBuilder::CMessageBuilder(CLogger& logger, ELogLevel level, const char* file, int line, const char* function)
    : m_logger(logger), m_eLevel(level), m_szFile(file), m_nLine(line), m_szFunction(function)
{
    m_stream << std::fixed;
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
}
}  // namespace Root
