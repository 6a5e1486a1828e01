#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"

#include "Library/Source/Async/Async.h"
#include "Library/Source/Async/CFutureError.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "Support/MapFixtures/MapManagerFixture.h"
#include "Support/WriterFixtures/CountryMapFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

namespace
{
// Maps are unloaded and loaded again while readers on threads of their own and tasks on the map reader pool read
// through the map they looked up: every read of a map that was found reads its rectangle whole, and every task
// either runs or is dropped by the unload, which breaks its promise. Under ASan a map or file freed under a
// reader fails the test.
class MapManagerUnloadTest : public MorvaTest::MapManagerFixture
{
protected:
    void SetUp() override
    {
        MapManagerFixture::SetUp();
        Write(MorvaTest::CountryMapFolder("deu"));
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {m_iso}));
    }

    // Whether the rectangle of the map found was read whole; nothing when no map was found.
    std::optional<bool> ReadRectangle() const
    {
        const std::shared_ptr<const MapReader::CMMFMap> map = m_manager->GetMMFMap(m_iso);
        if (!map)
            return std::nullopt;
        const RectangleHandle handle =
            map->ReadRectangleHeader(m_nRectangle, MapReader::Lod(0), false, MapReader::CMMFMap::RoadLevelRectangle)
                .GetValue();
        return handle.IsPresent(3) && handle.IsPresent(50) && handle.m_pFile;
    }

    const Library::CIso m_iso{"deu"};
    const uint32_t m_nRectangle =
        MorvaTest::CountryLevel2Content(MorvaTest::CountryMapHeader("deu")).rectangles.at(0).headerPosition;
};

TEST_F(MapManagerUnloadTest, ReadsThroughAMapLookedUpBeforeItsUnloadEndWithTheirBytes)
{
    std::atomic<bool> stop{false};
    std::atomic<int> found{0};
    std::vector<std::thread> readers;
    for (int reader = 0; reader < 2; ++reader)
    {
        readers.emplace_back(
            [&]
            {
                while (!stop)
                {
                    if (const std::optional<bool> read = ReadRectangle())
                    {
                        EXPECT_TRUE(*read);
                        ++found;
                    }
                }
            });
    }
    // Lookups alone, as a reader on any thread makes them.
    readers.emplace_back(
        [&]
        {
            while (!stop)
            {
                if (const std::shared_ptr<const MapReader::CMMFMap> map = m_manager->GetMMFMap(m_iso))
                {
                    EXPECT_EQ(map->GetIso(), m_iso);
                }
            }
        });
    std::vector<Library::CFuture<std::optional<bool>>> tasks;
    for (int round = 0; round < 50; ++round)
    {
        for (int task = 0; task < 8; ++task)
            tasks.push_back(Library::Async("ReadRectangle", m_manager->GetThreadPool(), [this] { return ReadRectangle(); }));
        ASSERT_TRUE(m_manager->UnloadMaps({m_iso}));
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {m_iso}));
    }
    stop = true;
    for (std::thread& reader : readers)
        reader.join();

    EXPECT_GT(found, 0);
    for (Library::CFuture<std::optional<bool>>& task : tasks)
    {
        ASSERT_EQ(task.WaitFor(std::chrono::seconds(20)), Library::EFutureStatus::Ready);
        if (task.HasException())
        {
            EXPECT_THROW(task.GetValue(), Library::CFutureError);
            continue;
        }
        // The tables change only while the pool stands still: a task always finds the map.
        const std::optional<bool> read = task.GetValue();
        ASSERT_TRUE(read);
        EXPECT_TRUE(*read);
    }
}
}  // namespace
