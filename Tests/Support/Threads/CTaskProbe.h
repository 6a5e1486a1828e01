#pragma once

#include <atomic>
#include <memory>

// Counts how many of the tasks it made ran and how many were destroyed, run or not.
class CTaskProbe
{
public:
    // A task body that marks itself run; its captured token marks it destroyed.
    auto MakeTask()
    {
        return [this, token = std::make_shared<CToken>(*this)] { ++m_nRan; };
    }

    int Ran() const { return m_nRan; }
    int Destroyed() const { return m_nDestroyed; }

private:
    struct CToken
    {
        explicit CToken(CTaskProbe& probe) : m_probe(probe) {}
        ~CToken() { ++m_probe.m_nDestroyed; }
        CTaskProbe& m_probe;
    };

    std::atomic<int> m_nRan{0};
    std::atomic<int> m_nDestroyed{0};
};
