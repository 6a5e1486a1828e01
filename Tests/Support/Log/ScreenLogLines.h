#pragma once

#include "Root/Source/Log/CScreenAppender.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace MorvaTest
{
// Keeps the lines every screen appender emits while it lives. Header-only: only test binaries that link
// the root base include it.
class ScreenLogLines : public sigslot::has_slots<>
{
public:
    ScreenLogLines() { Root::CScreenAppender::OnLogMessage.connect(this, &ScreenLogLines::OnLine); }
    ~ScreenLogLines() override { Root::CScreenAppender::OnLogMessage.disconnect(this); }

    std::vector<std::string> Lines()
    {
        std::lock_guard lock(m_mutex);
        return m_lines;
    }

    std::vector<std::string> Take()
    {
        std::lock_guard lock(m_mutex);
        return std::exchange(m_lines, {});
    }

    size_t Count(const std::string& line)
    {
        std::lock_guard lock(m_mutex);
        return static_cast<size_t>(std::count(m_lines.begin(), m_lines.end(), line));
    }

    // How many lines hold part.
    size_t CountContaining(std::string_view part)
    {
        std::lock_guard lock(m_mutex);
        return static_cast<size_t>(std::count_if(m_lines.begin(), m_lines.end(), [part](const std::string& line)
                                                 { return line.find(part) != std::string::npos; }));
    }

private:
    void OnLine(const char* line, const Root::ELogLevel)
    {
        std::lock_guard lock(m_mutex);
        m_lines.emplace_back(line);
    }

    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};
}  // namespace MorvaTest
