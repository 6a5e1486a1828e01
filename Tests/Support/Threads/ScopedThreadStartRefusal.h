#pragma once

#include "PAL/System/Internal/ThreadStartRefusal.h"

#include <string>
#include <utility>

namespace MorvaTest
{
// The host refuses to start the thread of the given name for the lifetime of the object.
class ScopedThreadStartRefusal
{
public:
    explicit ScopedThreadStartRefusal(std::string name)
    {
        SetThreadStartRefusal([name = std::move(name)](const std::string& thread) { return thread == name; });
    }
    ~ScopedThreadStartRefusal() { SetThreadStartRefusal(nullptr); }
    ScopedThreadStartRefusal(const ScopedThreadStartRefusal&) = delete;
    ScopedThreadStartRefusal& operator=(const ScopedThreadStartRefusal&) = delete;
};
}  // namespace MorvaTest
