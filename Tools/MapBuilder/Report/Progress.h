#pragma once

#include <chrono>
#include <string>

// One line on stderr per step of the build, with the time the step before took.
namespace MapBuilder
{
class Progress
{
public:
    void Step(const std::string& what);
    void Done();

private:
    void EndStep();

    std::string m_step;
    std::chrono::steady_clock::time_point m_start;
};
}  // namespace MapBuilder
