#pragma once

#include "PAL/System/CLowThread.h"

namespace MorvaTest
{
// A CLowThread event owned by the test, destroyed with the object.
class ScopedCondition
{
public:
    ScopedCondition() : m_condition(CLowThread::ThreadCreateCondition()) {}
    ~ScopedCondition() { CLowThread::ThreadDestroyCondition(m_condition); }
    ScopedCondition(const ScopedCondition&) = delete;
    ScopedCondition& operator=(const ScopedCondition&) = delete;

    void Wait() { CLowThread::ThreadWaitForCondition(m_condition); }
    void Signal() { CLowThread::ThreadSignalCondition(m_condition); }
    void* Get() const { return m_condition; }

private:
    void* m_condition;
};
}  // namespace MorvaTest
