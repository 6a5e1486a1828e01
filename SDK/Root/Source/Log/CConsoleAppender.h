#pragma once

#include "Root/Source/Log/CLogAppender.h"

namespace Root
{
// Writes lines to the system debug output.
class CConsoleAppender : public CLogAppender
{
public:
    using CLogAppender::CLogAppender;

protected:
    void WriteMessage(const CString& line, ELogLevel level) override;
};
}  // namespace Root
