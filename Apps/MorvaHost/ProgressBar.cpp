/*
 * Turns byte counts into tenths and prints a line only when a report passes the highest tenth
 * printed so far.
 */
#include "MorvaHost/ProgressBar.h"

#include <algorithm>
#include <cstdio>

namespace MorvaHost
{
void CProgressBar::Report(uint64_t done, uint64_t total)
{
    if (total == 0)
        return;
    // Rounds down, 705536 of 1411072 giving 5; the cap at 10 keeps the dots' count from going
    // negative.
    const int tenths = static_cast<int>(std::min<uint64_t>(10, done * 10 / total));
    std::lock_guard lock(m_mutex);
    if (tenths <= m_printedTenths)
        return;
    m_printedTenths = tenths;
    std::printf("[%s%s] %3d%% %s: %llu of %llu bytes\n", std::string(tenths, '#').c_str(),
                std::string(10 - tenths, '.').c_str(), tenths * 10, m_label.c_str(),
                static_cast<unsigned long long>(done), static_cast<unsigned long long>(total));
}
}  // namespace MorvaHost
