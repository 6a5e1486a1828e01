/*
 * Checks that a graph read uses the memory its context lends: the byte buffer for the raw record
 * and the pools for the objects made from it. The fixture writes a level 2 file with one junction
 * and the element its road refers to, and Read fetches that junction past the cache. One test
 * watches the buffer's address and size across reads; the other uses LiesInAPoolNode to show that
 * results were made in pool nodes.
 */
#include "MapReader/Source/MapReader/Graph/AdjacencyRecordBytes.h"
#include "MapReader/Source/MapReader/Graph/GraphReader.h"
#include "MapReader/Source/MapReader/Graph/GraphReaderContextImpl.h"
#include "MapReader/Source/MapReader/Graph/LxElementSource.h"

#include "MapWriter/Graph/JunctionRecord.h"
#include "MapWriter/Graph/LxElementRecord.h"
#include "Support/MapFixtures/GraphMapFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using MapReader::AdjacentBufferPtr;
using MapReader::CGraphReader;
using MapReader::CNodePool;
using MapReader::GraphReaderContextImpl;

// Whether the object lies in the node the pool hands out next, once the object is released.
template <class T> bool LiesInAPoolNode(std::shared_ptr<T> object, CNodePool& pool)
{
    // Noted before the release; afterwards the address is compared but not read through.
    const auto* at = reinterpret_cast<const std::byte*>(object.get());
    object.reset();
    // The pool hands out the node freed last, so this is the object's own node if the object came
    // from this pool. That needs the argument to be the object's last holder, or nothing is freed
    // above.
    auto* node = static_cast<std::byte*>(pool.AllocateNode());
    // A range rather than equality, because the object need not lie at the very start of its node.
    const bool inside = node <= at && at < node + pool.GetNodeSize();
    pool.DeallocateNode(node);
    return inside;
}

// A level-2 junction of one road, with more bytes behind it than the longest junction record.
class GraphReaderContextReadsTest : public MorvaTest::GraphMapFixture
{
protected:
    void SetUp() override
    {
        GraphMapFixture::SetUp();
        MapWriter::GraphFile level2 = UpperGraphFile();
        MapWriter::JunctionRecord junction;
        junction.level = 2;
        // The road refers to its element by the element's offset in the same file.
        junction.roads = {{kElement, false}};
        m_key.m_iso = Library::CIso("deu");
        m_key.m_nGraphLevel = 2;
        m_key.m_nOffset = static_cast<int32_t>(level2.Append(MapWriter::EncodeJunctionRecord(junction)));
        // Zeros fill the gap so that the element record starts exactly at kElement. The
        // subtraction is unsigned, so what was written before must not exceed 64 bytes.
        level2.Append(MapWriter::Bytes(kElement - level2.Content().size(), 0));
        MapWriter::LxElementRecord element;
        element.road = 77;
        element.endRoad = 77;
        level2.Append(MapWriter::EncodeLxElementRecord(element));
        // Gives a read of the longest record enough bytes even near the end of the file.
        level2.Append(MapWriter::Bytes(AdjacencyRecordBytes::kLongestRecord, 0));
        m_map = BindGraphMap("deu", {{0, GraphFileWithHeader().Content()}, {2, level2.Content()}});
        m_reader.Initialize(m_services, m_signals, std::make_shared<MapReader::CLxElementSource>());
    }

    AdjacentBufferPtr Read(GraphReaderContextImpl& context)
    {
        // Bypass makes each call read the record again; a junction served from the cache would
        // leave the buffer and the pools untouched.
        Library::CFuture<AdjacentBufferPtr> read =
            m_reader.GetAdjacentElements(m_key, CGraphReader::ECache::Bypass, &context);
        EXPECT_TRUE(read.IsReady());
        return read.GetValue();
    }

    static constexpr uint32_t kElement = 64;
    std::shared_ptr<MapReader::CMMFMap> m_map;
    MapReader::CAdjacentBufferStart m_key;
    MapReader::MapSignals m_signals;
    CGraphReader m_reader;
};

TEST_F(GraphReaderContextReadsTest, TheRecordIsReadIntoTheContextsBufferGrownToTwiceTheReadWhenShort)
{
    constexpr size_t kRead = AdjacencyRecordBytes::kLongestRecord;
    GraphReaderContextImpl context;
    // With 27 bytes more than a read needs, the buffer must be neither moved nor resized.
    context.GetBuffer().resize(kRead + 27);
    const uint8_t* lent = context.GetBuffer().data();
    AdjacentBufferPtr junction = Read(context);
    ASSERT_TRUE(junction);
    EXPECT_EQ(junction->GetRoadsCount(), 1);
    EXPECT_EQ(context.GetBuffer().data(), lent);
    EXPECT_EQ(context.GetBuffer().size(), kRead + 27);

    // Too short by 23 bytes: with a longest record of 73 bytes, 50 are there and the buffer grows
    // to 146.
    context.GetBuffer().resize(kRead - 23);
    context.GetBuffer().shrink_to_fit();
    ASSERT_TRUE(Read(context));
    EXPECT_EQ(context.GetBuffer().size(), 2 * kRead);
    lent = context.GetBuffer().data();
    ASSERT_TRUE(Read(context));
    // The grown buffer stays with the context, so the next read needs no new allocation.
    EXPECT_EQ(context.GetBuffer().data(), lent);
    EXPECT_EQ(m_reader.GetCachedCount(), 0u);
}

TEST_F(GraphReaderContextReadsTest, JunctionsAndElementsAreMadeInTheContextsPools)
{
    GraphReaderContextImpl context;
    context.Setup(units::data::byte_t(64 * 1024));
    AdjacentBufferPtr junction = Read(context);
    ASSERT_TRUE(junction);
    // 77 is the road of the element record, so the read followed the junction's entry to offset 64
    // and took the road from there.
    EXPECT_EQ(junction->GetRawElements()[0].m_nRoadOffset, 77u);
    EXPECT_TRUE(LiesInAPoolNode(std::move(junction), *context.GetAdjacentBufferPool()));

    // Asks the element source directly, because a junction read does not show where the element
    // itself was made.
    MapReader::CLxElementSource elements;
    Library::CFuture<MapReader::GraphElementInfoPtr> element =
        elements.GetElement(m_map, 2, kElement, false, false, context.GetGraphElementInfoPool());
    ASSERT_TRUE(element.IsReady());
    EXPECT_TRUE(LiesInAPoolNode(element.GetValue(), *context.GetGraphElementInfoPool()));
}
}  // namespace
