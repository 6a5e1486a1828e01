#pragma once

#include <exception>

namespace Library
{
// Posting to, or stopping, a pool whose work queue is already stopped.
class work_queue_done : public std::exception
{
};

// Joining the workers of a pool whose workers are already joined.
class threads_joined : public std::exception
{
};
}  // namespace Library
