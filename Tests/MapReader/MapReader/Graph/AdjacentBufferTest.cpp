/*
 * Checks CAdjacentBuffer, the list of roads at a junction, and CAdjacentBufferStart as a hash key.
 * BufferOf builds lists whose road offsets, direction flags and logistic offsets follow from the
 * slot number, so a mixed-up slot shows as a wrong value. The tests fill buffers by AddRoad,
 * extend them by Append and read them back by slot, covering the size limit, exchanged or ignored
 * direction flags and the road storage that copies share.
 */
#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"

#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
CGraphElement ElementAt(uint32_t offset)
{
    CGraphElement element;
    element.m_nRoadOffset = offset;
    // x repeats the road offset, so a buffer's position tells which road it came from.
    element.SetFromPosition({static_cast<int32_t>(offset), 7, 0});
    return element;
}

std::shared_ptr<CAdjacentBuffer> BufferOf(uint32_t firstRoad, int roads)
{
    auto buffer = std::make_shared<CAdjacentBuffer>(Library::CIso("deu"), 100, 0);
    // Slot i gets forward 1, backward i % 2 and logistic offset 50 + i. With firstRoad 101, slot 4
    // holds road 105 and logistic offset 54.
    for (int i = 0; i < roads; ++i)
        buffer->AddRoad(ElementAt(firstRoad + static_cast<uint32_t>(i)), 1, static_cast<uint8_t>(i % 2), 50u + i);
    return buffer;
}

TEST(AdjacentBufferTest, SlotsPastTheRoadsHeldGiveNothing)
{
    const std::shared_ptr<CAdjacentBuffer> buffer = BufferOf(1, 14);
    buffer->Append(BufferOf(101, 5));
    ASSERT_EQ(buffer->GetRoadsCount(), 19);
    bool forward = false;
    bool backward = false;
    CGraphElement element;
    // Slot 18 is slot 18 - 14 = 4 of the appended buffer.
    EXPECT_TRUE(buffer->GetGraphElement(18, forward, backward, false, element));
    EXPECT_EQ(element.m_nRoadOffset, 105u);
    EXPECT_EQ(buffer->GetLogisticOffset(18), 54u);
    // Cleared so that the IsValid check below shows whether the refused calls wrote to it.
    element = CGraphElement();
    EXPECT_FALSE(buffer->GetGraphElement(19, forward, backward, false, element));
    EXPECT_FALSE(buffer->GetGraphElement(20, forward, backward, false, element));
    EXPECT_FALSE(element.IsValid());
    // The junction keeps its own position.
    EXPECT_EQ(buffer->GetPosition(), Library::LONGPOSITION_XYZ(1, 7, 0));
}

TEST(AdjacentBufferTest, DirectionFlagsAsStoredExchangedOrBothOpen)
{
    const std::shared_ptr<CAdjacentBuffer> buffer = BufferOf(1, 1);  // forward 1, backward 0
    struct Case
    {
        bool inverse;
        bool ignore;
        bool forward;
        bool backward;
    };
    // The road is open forward but not backward. The inverse call exchanges the two flags, and
    // ignore reports both as open whichever call is used.
    for (const Case test : {Case{false, false, true, false}, Case{true, false, false, true},
                            Case{false, true, true, true}, Case{true, true, true, true}})
    {
        bool forward = false;
        bool backward = false;
        CGraphElement element;
        if (test.inverse)
            ASSERT_TRUE(buffer->GetGraphElementWithInverseDirectionFlag(0, forward, backward, test.ignore, element));
        else
            ASSERT_TRUE(buffer->GetGraphElement(0, forward, backward, test.ignore, element));
        EXPECT_EQ(forward, test.forward);
        EXPECT_EQ(backward, test.backward);
    }
}

TEST(AdjacentBufferTest, AppendStopsBeforeTwentyRoads)
{
    const std::shared_ptr<CAdjacentBuffer> buffer = BufferOf(1, 14);
    // 14 + 6 = 20 is refused as a whole, without taking the roads that would still have fitted. 14
    // + 5 = 19 goes through in the first test.
    buffer->Append(BufferOf(101, 6));
    EXPECT_EQ(buffer->GetRoadsCount(), 14);
    buffer->Append(nullptr);
    EXPECT_EQ(buffer->GetRoadsCount(), 14);
    auto empty = std::make_shared<CAdjacentBuffer>(Library::CIso("deu"), 5, 0);
    empty->Append(BufferOf(101, 2));
    EXPECT_EQ(empty->GetRoadsCount(), 2);
    // Append brings roads but no position, so a buffer filled by it alone keeps the default one.
    EXPECT_EQ(empty->GetPosition(), Library::LONGPOSITION_XYZ());
}

TEST(AdjacentBufferTest, CopiesShareTheRoadsUntilOneStoresMore)
{
    // Either side of a copy stores more roads; the other keeps the three it had.
    for (const bool intoCopy : {false, true})
    {
        const std::shared_ptr<CAdjacentBuffer> original = BufferOf(1, 3);
        CAdjacentBuffer copy(*original);
        // Equal pointers show that copying did not duplicate the roads. The side that grows
        // therefore needs storage of its own, or the other would change with it.
        EXPECT_EQ(copy.GetRawElements(), original->GetRawElements());
        CAdjacentBuffer& grown = intoCopy ? copy : *original;
        const CAdjacentBuffer& kept = intoCopy ? *original : copy;
        grown.Append(BufferOf(101, 2));
        ASSERT_EQ(grown.GetRoadsCount(), 5);
        EXPECT_EQ(grown.GetRawElements()[4].m_nRoadOffset, 102u);
        ASSERT_EQ(kept.GetRoadsCount(), 3);
        // Growing has to carry the first three roads over, and must not disturb them in the buffer
        // that was kept.
        for (uint32_t i = 0; i < 3; ++i)
        {
            EXPECT_EQ(kept.GetRawElements()[i].m_nRoadOffset, 1 + i);
            EXPECT_EQ(grown.GetRawElements()[i].m_nRoadOffset, 1 + i);
        }
    }
}

TEST(AdjacentBufferStartTest, FlagsExcludedRoadsAndFilterMakeDistinctKeysThatMayShareAHash)
{
    MapReader::CAdjacentBufferStart key;
    key.m_iso = Library::CIso("deu");
    key.m_nOffset = 1234;
    const std::hash<MapReader::CAdjacentBufferStart> hash;

    MapReader::CAdjacentBufferStart excluding = key;
    excluding.m_vecExcludedRoads = {MapReader::CRoadIdImpl::Create(key.m_iso, 5, MapReader::Lod(0))};
    MapReader::CAdjacentBufferStart ignoring = key;
    ignoring.m_bIgnoreDirection = true;
    // Neither field enters the hash, so these keys collide and equality alone tells them apart. If
    // operator== left one out, a lookup could answer with the roads of a different query.
    for (const MapReader::CAdjacentBufferStart& other : {excluding, ignoring})
    {
        EXPECT_FALSE(other == key);
        EXPECT_EQ(hash(other), hash(key));
    }
    MapReader::CAdjacentBufferStart filtered = key;
    filtered.m_nDirectionFilter = 3;
    EXPECT_FALSE(filtered == key);
    // The filter does enter the hash, unlike the two fields above.
    EXPECT_NE(hash(filtered), hash(key));
    EXPECT_TRUE(MapReader::CAdjacentBufferStart(key) == key);
}
}  // namespace
