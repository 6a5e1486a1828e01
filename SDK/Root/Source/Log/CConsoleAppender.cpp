#include "Root/Source/Log/CConsoleAppender.h"

#include "PAL/System/CLowSystem.h"

namespace Root
{
void CConsoleAppender::WriteMessage(const CString& line, ELogLevel)
{
    // As text, never as a pattern: a '%' in a message prints as itself. Up to a zero byte, as C text ends.
    CLowSystem::SysDbgText(line.GetBuffer());
}
}  // namespace Root
