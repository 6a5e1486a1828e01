#pragma once

#include <exception>
#include <string>

namespace Library
{
// Posting to, or stopping, a pool whose work queue is already stopped (or was never started).
//   what(): "the work queue of the pool \"Common threadpool\" is stopped: it takes no work"
class work_queue_done : public std::exception
{
public:
    explicit work_queue_done(const std::string& pool)
        : m_text("the work queue of the pool \"" + pool + "\" is stopped: it takes no work")
    {
    }
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    std::string m_text;
};

// Joining the workers of a pool whose workers are already joined.
//   what(): "the workers of the pool \"Common threadpool\" are already joined"
class threads_joined : public std::exception
{
public:
    explicit threads_joined(const std::string& pool)
        : m_text("the workers of the pool \"" + pool + "\" are already joined")
    {
    }
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    std::string m_text;
};
}  // namespace Library
