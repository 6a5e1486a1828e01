#include "Library/Source/Memory/CFreeListsBase.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Containers/CArray.h"
#include "Support/Log/ScopedDebugCapture.h"
#include "Support/Roots/RegistryEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Two free lists as the renderer would have them: one with a shared instance, one without.
namespace FreeListTest
{
class CTextureLists : public Library::CFreeListsBase
{
    DECLARE_CLASS(FreeListTest::CTextureLists)

public:
    void GetBlocksInfo(BlockInfoArray& blocks) const override
    {
        for (const Library::TBlockInfo& block : m_vecBlocks)
        {
            const int index = blocks.GetSize();
            blocks.SetSize(index + 1);
            blocks[index] = block;
        }
    }
    int GetElementSize() const override { return 24; }

    static CTextureLists& Shared()
    {
        ++ms_nSharedCalls;
        static CTextureLists s_lists;
        return s_lists;
    }

    std::vector<Library::TBlockInfo> m_vecBlocks;
    static inline int ms_nSharedCalls = 0;
};

class CUnsharedLists : public Library::CFreeListsBase
{
    DECLARE_CLASS(FreeListTest::CUnsharedLists)

public:
    void GetBlocksInfo(BlockInfoArray& /*blocks*/) const override {}
    int GetElementSize() const override { return 8; }
};
}  // namespace FreeListTest

BEGIN_REGISTER_SINGLETON_CLASS(FreeListTest::CTextureLists, Library::CFreeListsBase,
                               &FreeListTest::CTextureLists::Shared())
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(FreeListTest::CUnsharedLists, Library::CFreeListsBase)
END_REGISTER_CLASS()

namespace
{
using FreeListTest::CTextureLists;
using Library::CFreeListsBase;

// Debug output on, and the free lists' own switch as given; both come back afterwards.
class ScopedFreeListReports
{
public:
    explicit ScopedFreeListReports(bool morvaDebug, bool listDebug = true)
        : m_output(morvaDebug), m_bPrevious(CFreeListsBase::ms_bDebugging)
    {
        CFreeListsBase::ms_bDebugging = listDebug;
    }
    ~ScopedFreeListReports() { CFreeListsBase::ms_bDebugging = m_bPrevious; }

    std::string Take() { return m_output.Take(); }

private:
    ScopedDebugCapture m_output;
    bool m_bPrevious;
};

class CFreeListsBaseTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Two blocks: 64 + 32 elements, 2048 + 1000 bytes (2 kB).
        CTextureLists::Shared().m_vecBlocks = {{64, 10, 2048, 70}, {32, 32, 1000, 5}};
    }
    void TearDown() override { CTextureLists::Shared().m_vecBlocks.clear(); }
};

TEST_F(CFreeListsBaseTest, ReportsPrintOnlyWithBothSwitchesSet)
{
    const struct
    {
        bool morvaDebug;
        bool listDebug;
    } cases[] = {{false, true}, {true, false}, {false, false}};
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(testing::Message() << entry.morvaDebug << "/" << entry.listDebug);
        ScopedFreeListReports reports(entry.morvaDebug, entry.listDebug);
        CFreeListsBase::PrintInfo(&CTextureLists::Shared());
        CFreeListsBase::PrintSingletonsInfo();
        EXPECT_EQ(reports.Take(), "");
    }
}

TEST_F(CFreeListsBaseTest, InstanceReportSumsTheBlocks)
{
    ScopedFreeListReports reports(/*morvaDebug=*/true);
    CFreeListsBase::PrintInfo(&CTextureLists::Shared());
    FreeListTest::CUnsharedLists empty;
    CFreeListsBase::PrintInfo(&empty);
    EXPECT_EQ(reports.Take(),
              "FreeLists instance info:\r\n"
              "FreeListTest::CTextureLists(24): Block size: 64, Total: 96, Free: 42, Buffers size: 2 kB, "
              "Allocations: 75\r\n"
              "FreeLists instance info:\r\n"
              "FreeListTest::CUnsharedLists(8): Block size: 0, Total: 0, Free: 0, Buffers size: 0 kB, "
              "Allocations: 0\r\n");
}

TEST_F(CFreeListsBaseTest, SingletonsReportListsTheSharedInstances)
{
    ScopedFreeListReports reports(/*morvaDebug=*/true);
    CFreeListsBase::PrintSingletonsInfo();
    // The list without a shared instance has an empty entry and no line.
    EXPECT_EQ(reports.Take(),
              "FreeLists singletons info:\r\n"
              "FreeListTest::CTextureLists(size: 24, total allocs: 75): Block size: 64, Total: 96, Free: 42, "
              "Buffers size: 2 kB\r\n");
}

TEST_F(CFreeListsBaseTest, RegistryIsFilledOnce)
{
    const CFreeListsBase::ListArray& lists = CFreeListsBase::GetSingletons();
    ASSERT_EQ(lists.GetSize(), 2);
    EXPECT_EQ(lists[0], &CTextureLists::Shared());
    EXPECT_EQ(lists[1], nullptr);

    const int sharedCalls = CTextureLists::ms_nSharedCalls;
    EXPECT_EQ(&CFreeListsBase::GetSingletons(), &lists);
    EXPECT_EQ(CTextureLists::ms_nSharedCalls, sharedCalls);  // the registry was not asked again
}

TEST_F(CFreeListsBaseTest, InfoAddsToTheGivenNumbers)
{
    int total = 0;
    int free = 0;
    int bytes = 0;
    int blockSize = 0;
    int allocations = 0;
    for (int pass = 0; pass < 2; ++pass)
        CFreeListsBase::GetFreeListsInfo(&CTextureLists::Shared(), total, free, bytes, blockSize, allocations);
    EXPECT_EQ(total, 192);
    EXPECT_EQ(free, 84);
    EXPECT_EQ(bytes, 6096);
    EXPECT_EQ(blockSize, 64);
    EXPECT_EQ(allocations, 150);
}
}  // namespace
