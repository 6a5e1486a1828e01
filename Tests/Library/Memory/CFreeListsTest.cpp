#include "Library/Source/Memory/CFreeLists.h"

#include "Root/Source/Containers/CArray.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace
{
// Counts its live instances, so that a slot given back is seen destroyed.
struct CCounted
{
    explicit CCounted(int value) : m_nValue(value) { ++ms_nAlive; }
    ~CCounted() { --ms_nAlive; }
    CCounted(const CCounted&) = delete;
    CCounted& operator=(const CCounted&) = delete;

    int m_nValue;
    static inline int ms_nAlive = 0;
};

std::vector<Library::TBlockInfo> BlocksOf(const Library::CFreeListsBase& pool)
{
    Library::CFreeListsBase::BlockInfoArray blocks;
    pool.GetBlocksInfo(blocks);
    std::vector<Library::TBlockInfo> out;
    for (int i = 0; i < blocks.GetSize(); ++i)
        out.push_back(blocks[i]);
    return out;
}

TEST(CFreeListsTest, ObjectsFillABlockOf64BeforeASecondIsMadeAndFreedSlotsAreReused)
{
    Library::CFreeLists<CCounted> pool;
    std::vector<CCounted*> objects;
    for (int i = 0; i < 65; ++i)
        objects.push_back(pool.NewInstance(i));
    EXPECT_EQ(CCounted::ms_nAlive, 65);
    EXPECT_EQ(std::set<CCounted*>(objects.begin(), objects.end()).size(), 65u);
    EXPECT_EQ(objects[64]->m_nValue, 64);

    std::vector<Library::TBlockInfo> blocks = BlocksOf(pool);
    ASSERT_EQ(blocks.size(), 2u);
    const int slotBytes = static_cast<int>(sizeof(CCounted) + sizeof(void*));
    EXPECT_EQ(blocks[0].m_nElements, 64);
    EXPECT_EQ(blocks[0].m_nFreeElements, 0);
    EXPECT_EQ(blocks[0].m_nBufferBytes, 64 * slotBytes);
    EXPECT_EQ(blocks[0].m_nAllocations, 64);
    EXPECT_EQ(blocks[1].m_nFreeElements, 63);

    // A slot of the full first block comes back; the block that served last still has room and serves first.
    CCounted* firstBlockObject = objects[3];
    pool.FreeInstance(firstBlockObject);
    EXPECT_EQ(CCounted::ms_nAlive, 64);
    CCounted* next = pool.NewInstance(100);
    EXPECT_NE(next, firstBlockObject);
    EXPECT_EQ(BlocksOf(pool)[1].m_nFreeElements, 62);

    // Once the second block is full too, the freed slot of the first is found.
    std::vector<CCounted*> more;
    for (int i = 0; i < 62; ++i)
        more.push_back(pool.NewInstance(i));
    EXPECT_EQ(pool.NewInstance(7), firstBlockObject);
    EXPECT_EQ(BlocksOf(pool).size(), 2u);

    for (CCounted* object : objects)
    {
        if (object != firstBlockObject)
            pool.FreeInstance(object);
    }
    for (CCounted* object : more)
        pool.FreeInstance(object);
    pool.FreeInstance(next);
    pool.FreeInstance(firstBlockObject);
    EXPECT_EQ(CCounted::ms_nAlive, 0);
}

TEST(CFreeListsTest, ForeignAndNullObjectsAreRefusedAndFreeAllDropsTheBlocks)
{
    Library::CFreeLists<CCounted> pool;
    Library::CFreeLists<CCounted> other;
    CCounted* mine = pool.NewInstance(1);
    CCounted* foreign = other.NewInstance(2);

    pool.FreeInstance(foreign);
    pool.FreeInstance(nullptr);
    EXPECT_EQ(CCounted::ms_nAlive, 2);
    EXPECT_EQ(foreign->m_nValue, 2);
    EXPECT_EQ(pool.GetElementSize(), static_cast<int>(sizeof(CCounted)));

    pool.FreeInstance(mine);
    other.FreeInstance(foreign);
    pool.FreeAll();
    EXPECT_TRUE(BlocksOf(pool).empty());
    CCounted* fresh = pool.NewInstance(3);
    EXPECT_EQ(fresh->m_nValue, 3);
    EXPECT_EQ(BlocksOf(pool).size(), 1u);
    pool.FreeInstance(fresh);
    EXPECT_EQ(&Library::CFreeLists<CCounted>::Shared(), &Library::CFreeLists<CCounted>::Shared());
}
}  // namespace
