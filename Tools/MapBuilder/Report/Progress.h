#pragma once

#include <chrono>
#include <cstdio>
#include <string>

// One line per step of the build, with the time the step before took, on stderr unless told another stream (none
// for a build that reports nothing).
namespace MapBuilder
{
class Progress
{
public:
    explicit Progress(std::FILE* out = stderr) : m_out(out) {}

    void Step(const std::string& what);
    void Done();

private:
    void EndStep();

    std::FILE* m_out;
    std::string m_step;
    std::chrono::steady_clock::time_point m_start;
};
}  // namespace MapBuilder
