/*
 * Emits each line as a C string pointing into the caller's CString buffer.
 */
#include "Root/Source/Log/CScreenAppender.h"

namespace Root
{
sigslot::signal<const char*, const ELogLevel> CScreenAppender::OnLogMessage;

void CScreenAppender::WriteMessage(const CString& line, ELogLevel level)
{
    OnLogMessage.emit(line.GetBuffer(), level);
}
}  // namespace Root
