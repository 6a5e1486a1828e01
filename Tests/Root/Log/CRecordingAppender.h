#pragma once

#include "Root/Source/Log/CLogAppender.h"

#include <string>
#include <utility>
#include <vector>

// An appender that keeps its lines.
class CRecordingAppender : public Root::CLogAppender
{
public:
    using Root::CLogAppender::CLogAppender;

    std::vector<std::pair<std::string, Root::ELogLevel>> m_lines;

protected:
    void WriteMessage(const Root::CString& line, Root::ELogLevel level) override
    {
        m_lines.emplace_back(line.GetBuffer(), level);
    }
};
