#pragma once

#include "Library/Source/Async/IExecutor.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace MorvaTest
{
// A pool that runs nothing until told: what was posted waits on the test's thread for RunAll.
//
//   MorvaTest::HeldWork pool;
//   Start(pool);
//   EXPECT_EQ(pool.Held(), 1u);
//   pool.RunAll();
class HeldWork : public Library::IExecutor
{
public:
    void Post(const char*, unsigned long, unsigned long, std::function<void()>&& work) override
    {
        m_work.push_back(std::move(work));
    }
    // Also what the work posts while it runs.
    void RunAll()
    {
        while (!m_work.empty())
        {
            std::vector<std::function<void()>> work = std::move(m_work);
            m_work.clear();
            for (std::function<void()>& next : work)
                next();
        }
    }
    size_t Held() const { return m_work.size(); }

private:
    std::vector<std::function<void()>> m_work;
};
}  // namespace MorvaTest
