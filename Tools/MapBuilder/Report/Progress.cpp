/*
 * Prints each build step's name as it starts and its duration once the next step or Done ends it,
 * which keeps start and end lines paired.
 */
#include "MapBuilder/Report/Progress.h"

namespace MapBuilder
{
void Progress::Step(const std::string& what)
{
    EndStep();
    if (m_out != nullptr)
        std::fprintf(m_out, "%s ...\n", what.c_str());
    m_step = what;
    m_start = std::chrono::steady_clock::now();
}

void Progress::Done()
{
    EndStep();
}

void Progress::EndStep()
{
    // An empty name means that no step is running, so a second Done prints nothing.
    if (m_step.empty())
        return;
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_start);
    if (m_out != nullptr)
        std::fprintf(m_out, "  done in %lld ms\n", static_cast<long long>(took.count()));
    m_step.clear();
}
}  // namespace MapBuilder
