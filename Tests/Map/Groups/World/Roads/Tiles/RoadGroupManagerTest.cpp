#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadGroupManager.h"

#include "MapReader/Source/MapReader/MapSignals.h"

#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Root/Source/Base/CSingleton.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
using Map::CRoadGroupManager;
using Map::CTile;

// A tile object that says when it goes.
class GoneTile : public Library::CResource
{
public:
    GoneTile(std::set<int>& gone, int id) : m_gone(gone), m_id(id) {}
    ~GoneTile() override { m_gone.insert(m_id); }
    GoneTile(const GoneTile&) = delete;
    GoneTile& operator=(const GoneTile&) = delete;
    int32_t GetSize(EMemTarget target) const override { return target == MtMem ? 1000 : 0; }

    int Id() const { return m_id; }

private:
    std::set<int>& m_gone;
    int m_id;
};

class RoadGroupManagerTest : public testing::Test
{
protected:
    static CTile Cell(int32_t column, int lod)
    {
        // Cell(1, 0) spans x 8192 to 16384 and y 8192 down to 0. Another lod keeps the rectangle,
        // so such tiles differ by level alone.
        return CTile(Library::LONGRECT(column * 8192, 8192, (column + 1) * 8192, 0), MapReader::Lod::FromNew(lod));
    }
    int IdAt(const CTile& tile) const
    {
        // The unchecked cast holds only while tests add nothing but GoneTile here. Ids start at 1,
        // so -1 can't be mistaken for one.
        const auto* object = static_cast<const GoneTile*>(m_tiles.FindAndTouch(tile));
        return object != nullptr ? object->Id() : -1;
    }

    // Outlives the cache, whose objects report into it as they go.
    std::set<int> m_gone;
    // Declared before the cache, which takes it at construction and is destroyed first.
    MapReader::MapSignals m_maps;
    CRoadGroupManager m_tiles{m_maps, Root::CSingleton<Library::CThreadPoolManager>::ref()};
};

TEST_F(RoadGroupManagerTest, OneObjectPerCellAndLevelTheFirstAddedStays)
{
    m_tiles.AddManual(Cell(0, 0), new GoneTile(m_gone, 1), false);
    m_tiles.AddManual(Cell(0, 1), new GoneTile(m_gone, 2), false);
    m_tiles.AddManual(Cell(1, 0), new GoneTile(m_gone, 3), false);
    // The same key again: the newcomer goes, the first stays.
    m_tiles.AddManual(Cell(0, 0), new GoneTile(m_gone, 4), false);
    EXPECT_EQ(m_gone, std::set<int>{4});
    EXPECT_EQ(IdAt(Cell(0, 0)), 1);
    EXPECT_EQ(IdAt(Cell(0, 1)), 2);
    EXPECT_EQ(IdAt(Cell(1, 0)), 3);
    EXPECT_EQ(IdAt(Cell(2, 0)), -1);
    // Counted after the miss on column 2, so a lookup must not leave an entry behind.
    EXPECT_EQ(m_tiles.GetHoldersNum(), 3);
}

TEST_F(RoadGroupManagerTest, EveryMapNoticeDropsEveryObjectAndNeverThrows)
{
    const MapReader::MapList monaco = {{Library::CIso("mco"), false}};
    // The unary plus turns each lambda into a plain function pointer; without it the three closure
    // types differ and the list's type can't be deduced.
    const auto notices = {
        +[](MapReader::MapSignals& maps, const MapReader::MapList& list) { maps.MapsLoaded.emit(list); },
        +[](MapReader::MapSignals& maps, const MapReader::MapList& list) { maps.MapsWillRelease.emit(list); },
        +[](MapReader::MapSignals& maps, const MapReader::MapList& list) { maps.MapsDidRelease.emit(list); },
    };
    int id = 0;
    for (const auto& notice : notices)
    {
        SCOPED_TRACE(id);
        m_tiles.AddManual(Cell(0, 0), new GoneTile(m_gone, ++id), false);
        m_tiles.AddManual(Cell(0, 2), new GoneTile(m_gone, ++id), false);
        EXPECT_NO_THROW(notice(m_maps, monaco));
        EXPECT_EQ(m_tiles.GetHoldersNum(), 0);
        // The set keeps ids from earlier rounds, so only this round's pair is counted: 1 and 2,
        // then 3 and 4, then 5 and 6.
        EXPECT_EQ(m_gone.count(id - 1) + m_gone.count(id), 2u);
        EXPECT_EQ(IdAt(Cell(0, 0)), -1);
    }
    // The next frame makes the objects again.
    m_tiles.AddManual(Cell(0, 0), new GoneTile(m_gone, 10), false);
    EXPECT_EQ(IdAt(Cell(0, 0)), 10);
}

TEST_F(RoadGroupManagerTest, AnEntryThatLostItsObjectTakesTheNextOne)
{
    m_tiles.AddManual(Cell(3, 1), new GoneTile(m_gone, 1), false);
    {
        // Someone else holds the entry while the framework evicts its object: the entry stays, empty.
        const CRoadGroupManager::Handle held = m_tiles.Find(Cell(3, 1));
        m_tiles.ClearAllHolders();
        EXPECT_EQ(m_gone, std::set<int>{1});
        EXPECT_EQ(IdAt(Cell(3, 1)), -1);
        m_tiles.AddManual(Cell(3, 1), new GoneTile(m_gone, 2), false);
        // The handle taken before the eviction sees the new object, so the entry was refilled, not
        // replaced.
        EXPECT_EQ(held.GetHolder()->GetResource(), m_tiles.FindAndTouch(Cell(3, 1)));
    }
    EXPECT_EQ(IdAt(Cell(3, 1)), 2);
}

}  // namespace
