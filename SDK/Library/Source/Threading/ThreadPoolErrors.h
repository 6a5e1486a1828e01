#pragma once

#include <exception>
#include <string>
#include <utility>

namespace Library
{
// A call a pool refuses in the state it is in, in words that name the pool.
class pool_refusal : public std::exception
{
public:
    const char* what() const noexcept override { return m_text.c_str(); }

protected:
    explicit pool_refusal(std::string text) : m_text(std::move(text)) {}

private:
    std::string m_text;
};

// Posting to, or stopping, a pool whose work queue is already stopped (or was never started).
//   what(): "the work queue of the pool \"Common threadpool\" is stopped: it takes no work"
class work_queue_done : public pool_refusal
{
public:
    explicit work_queue_done(const std::string& pool)
        : pool_refusal("the work queue of the pool \"" + pool + "\" is stopped: it takes no work")
    {
    }
};

// Joining the workers of a pool whose workers are already joined.
//   what(): "the workers of the pool \"Common threadpool\" are already joined"
class threads_joined : public pool_refusal
{
public:
    explicit threads_joined(const std::string& pool)
        : pool_refusal("the workers of the pool \"" + pool + "\" are already joined")
    {
    }
};
}  // namespace Library
