#include "MapReader/Source/MapReader/Map/ContinueAfterRead.h"

#include "Library/Source/Async/CPromise.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
// Keeps what is posted until the test runs it.
class CHeldWork : public Library::IExecutor
{
public:
    void Post(const char*, unsigned long, unsigned long, std::function<void()>&& work) override
    {
        m_work.push_back(std::move(work));
    }
    void RunAll()
    {
        for (std::function<void()>& work : m_work)
            work();
        m_work.clear();
    }
    size_t Held() const { return m_work.size(); }

private:
    std::vector<std::function<void()>> m_work;
};

int Doubled(Library::CFuture<int> read)
{
    return 2 * read.GetValue();
}

TEST(ContinueAfterReadTest, AReadThatHasCompletedGoesOnAtOnceAndOneOnItsWayOnThePool)
{
    CHeldWork pool;
    Library::CFuture<int> done = MapReader::ContinueAfterRead(Library::MakeReadyFuture(21), Doubled, pool);
    ASSERT_TRUE(done.IsReady());
    EXPECT_EQ(done.GetValue(), 42);
    EXPECT_EQ(pool.Held(), 0u);

    Library::CPromise<int> read;
    Library::CFuture<int> later = MapReader::ContinueAfterRead(read.GetFuture(), Doubled, pool);
    read.SetValue(4);
    EXPECT_FALSE(later.IsReady());
    ASSERT_EQ(pool.Held(), 1u);
    pool.RunAll();
    ASSERT_TRUE(later.IsReady());
    EXPECT_EQ(later.GetValue(), 8);
}
}  // namespace
