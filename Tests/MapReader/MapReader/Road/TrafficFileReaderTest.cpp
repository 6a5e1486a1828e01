/*
 * Looks up locations in traffic files on disk and checks both the answers and the reads that were
 * made for them. A test builds a TrafficFile model, Open encodes it and opens it through a
 * RecordingFile, and Element, Path and All wait for the three queries of the reader. The numbers
 * rest on this layout: a 22-byte header, then one 20-byte record per location in ascending order
 * of ids, with links given as offsets from the start of the file. A lookup that succeeds brings
 * the file into memory, so the order of queries on one file decides what is still read.
 */
#include "MapReader/Source/MapReader/Road/TrafficFileReader.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "MapWriter/Traffic/TrafficFile.h"
#include "Support/Library/CountryCodes.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Library/GeoPrinters.h"
#include "Support/Library/RecordingFile.h"
#include "Support/MapFixtures/PooledMapFolderFixture.h"
#include "Support/WriterFixtures/TrafficSamples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace
{
namespace TrafficFileReader = MapReader::TrafficFileReader;
namespace TrafficSamples = MorvaTest::TrafficSamples;
using MapReader::CTrafficElement;
using MapWriter::TrafficFile;
using MapWriter::TrafficLocation;
using MorvaTest::RecordingFile;
using Ids = std::vector<uint32_t>;

using MorvaTest::kGermany;

MapReader::CObjectId GermanRoadId(uint32_t offset)
{
    return MapReader::CRoadIdImpl::Create(kGermany, offset, MapReader::Lod::FromNew(0));
}

// Locations of the ids in the order given, each with one road (its index) and one point, without links.
TrafficFile WithDetails(const Ids& ids)
{
    // The ids have to be given in ascending order, because the records are written in that order
    // and a lookup halves the index as a sorted one.
    TrafficFile file;
    for (size_t i = 0; i < ids.size(); ++i)
    {
        // The road word carries the index i, so the road of an element tells which record it was
        // read from. The bounds are the one point on all sides.
        MapWriter::TrafficDetail detail{
            {1, 2, 1, 2}, {MapWriter::TrafficRoadWord(static_cast<uint32_t>(i), true)}, {{1, 2}}, {}, {}};
        file.locations.push_back({ids[i], 0, 0, detail, {}, {}});
    }
    return file;
}

// ids 1, 2, 3, 4 linked in that order, and 5 linked to itself; no detail blocks.
TrafficFile Chains()
{
    TrafficFile file;
    // The id doubles as the zero-based index of the record behind it: id 1 links to record 1 at 22
    // + 20 = 42. Id 4 gets 0, which ends the chain.
    for (uint32_t id = 1; id <= 4; ++id)
        file.locations.push_back(
            {id, id < 4 ? static_cast<int32_t>(MapWriter::TrafficRecordOffset(id)) : 0, 0, {}, {}, {}});
    // Record 4, at 22 + 4 * 20 = 102, is this location itself, so its links never come to an end.
    file.locations.push_back({5, static_cast<int32_t>(MapWriter::TrafficRecordOffset(4)), 0, {}, {}, {}});
    return file;
}

// The helpers wait for the reader's future and let its exception through, so a test can put
// EXPECT_THROW directly around them. The thread pool comes from the base.
class TrafficFileReaderTest : public MorvaTest::PooledMapFolderFixture
{
protected:
    // The bytes as the map's traffic file, opened through a recording file; null when it cannot be opened.
    std::shared_ptr<RecordingFile> Open(const MapWriter::Bytes& bytes, std::optional<uint32_t> failAt = std::nullopt)
    {
        // The name is fixed, so each call replaces the bytes of the one before; a test works with
        // one file at a time.
        WriteMapFile("deu.traffic0", std::string(bytes.begin(), bytes.end()));
        // With failAt set, the read at that offset fails. Without it the file only records its
        // reads.
        auto file = std::make_shared<RecordingFile>(failAt);
        return file->Open(MapPath("deu.traffic0").c_str(), Library::CFile::EAccessMode::Read).IsSuccess() ? file
                                                                                                          : nullptr;
    }
    std::shared_ptr<RecordingFile> Open(const TrafficFile& model) { return Open(MapWriter::EncodeTrafficFile(model)); }


    CTrafficElement::Ptr Element(const std::shared_ptr<Library::CFile>& file, uint32_t id)
    {
        return TakeInTime(TrafficFileReader::GetElement(kGermany, file, id, m_pool));
    }
    Ids Path(const std::shared_ptr<Library::CFile>& file, uint32_t id, uint8_t maxCount = 255)
    {
        return TakeInTime(TrafficFileReader::GetTmcPathIds(file, id, maxCount, m_pool));
    }
    std::vector<CTrafficElement::Ptr> All(const std::shared_ptr<Library::CFile>& file)
    {
        return TakeInTime(TrafficFileReader::GetAllElements(kGermany, file, m_pool));
    }
};

// The 4-byte reads of a lookup: one per probe of the index.
std::vector<RecordingFile::ReadAt> Probes(RecordingFile& file)
{
    // TakeReads also empties the recording, so the count covers just the reads since the last
    // call. Those of another length, such as the 22-byte header, are dropped here.
    std::vector<RecordingFile::ReadAt> probes = file.TakeReads();
    probes.erase(std::remove_if(probes.begin(), probes.end(), [](const auto& read) { return read.second != 4; }),
                 probes.end());
    return probes;
}

TEST_F(TrafficFileReaderTest, GoldenFileGivesItsLocationsAndTheirChain)
{
    const auto file = Open(TrafficSamples::GoldenFile());
    ASSERT_TRUE(file);

    const CTrafficElement::Ptr second = Element(file, TrafficSamples::kSecondId);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetLocationId(), TrafficSamples::kSecondId);
    // Record 1 starts at 22 + 20 = 42. Its next offset of 0 ends the chain, and its other offset,
    // 22, is that of record 0.
    EXPECT_EQ(second->GetRecordOffset(), 42);
    EXPECT_EQ(second->GetNextOffset(), 0);
    EXPECT_EQ(second->GetOtherOffset(), 22);
    EXPECT_EQ(second->GetBounds(), Library::LONGRECT(100, 4100020, 100020, 4100000));
    EXPECT_EQ(second->GetRoads(), (std::vector<MapReader::CObjectId>{GermanRoadId(16), GermanRoadId(32)}));
    // One orientation for each road above, in the same order.
    EXPECT_EQ(second->GetOrientations(),
              (std::list<MapReader::ERoadOrientation>{MapReader::OrientationSet, MapReader::OrientationClear}));
    EXPECT_EQ(second->GetPoints(), (std::vector<Library::LONGPOSITION>{{100, 4100000}, {100020, 4100020}}));
    EXPECT_TRUE(second->TestBoundaries());

    // The first location has no detail block: no element, but its chain.
    EXPECT_EQ(Element(file, TrafficSamples::kFirstId), nullptr);
    EXPECT_EQ(Path(file, TrafficSamples::kFirstId), (Ids{TrafficSamples::kFirstId, TrafficSamples::kSecondId}));
    EXPECT_EQ(Path(file, TrafficSamples::kSecondId), (Ids{TrafficSamples::kSecondId}));
    // An id that is not in the index is no error: the element is null and the path is empty.
    EXPECT_EQ(Element(file, 0x05280008), nullptr);
    EXPECT_EQ(Path(file, 0x05280008), Ids());

    const std::vector<CTrafficElement::Ptr> all = All(file);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->GetRecordOffset(), 42);
    EXPECT_EQ(all[0]->GetOtherOffset(), 22);
    EXPECT_EQ(all[0]->GetRoads(), second->GetRoads());
    EXPECT_EQ(all[0]->GetPoints(), second->GetPoints());
}

// Each probe halves the records left: at most floor(log2(n)) + 1 reads of 4 bytes, for ids found or not.
TEST_F(TrafficFileReaderTest, LookupsProbeTheSortedIndexByHalves)
{
    struct Case
    {
        const char* name;
        Ids ids;
        Ids absent;
        // For n ids this is floor(log2(n)) + 1: seven need at most 3 probes and eight at most 4.
        size_t maxProbes;
    };
    // The absent ids lie outside or between the stored ones, so searches miss at both ends and in
    // the middle. Ids have to compare as unsigned: a signed comparison would put 0x80000000 before
    // 0x7FFFFFFF and lose it.
    const Case cases[] = {
        {"one record", {20}, {19, 21}, 1},
        {"seven records", {10, 20, 30, 40, 50, 60, 70}, {9, 35, 71}, 3},
        {"eight records", {10, 20, 30, 40, 50, 60, 70, 80}, {9, 45, 81}, 4},
        {"both directions of one location", {0x00010001, 0x10010001}, {0x00010002, 0x10010002}, 2},
        {"ids above the sign bit", {0x7FFFFFFF, 0x80000000, 0xFFFFFFFE}, {0x7FFFFFFE, 0x80000001, 0xFFFFFFFF}, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto file = Open(WithDetails(c.ids));
        ASSERT_TRUE(file);
        for (size_t i = 0; i < c.ids.size(); ++i)
        {
            const CTrafficElement::Ptr element = Element(file, c.ids[i]);
            ASSERT_TRUE(element);
            EXPECT_EQ(element->GetLocationId(), c.ids[i]);
            EXPECT_EQ(element->GetRoads(), std::vector<MapReader::CObjectId>{GermanRoadId(static_cast<uint32_t>(i))});
            // A limit and not an exact number: once a lookup has succeeded the file is in memory,
            // and the lookups after it need no probe.
            EXPECT_LE(Probes(*file).size(), c.maxProbes);
        }
        for (const uint32_t absent : c.absent)
        {
            EXPECT_EQ(Element(file, absent), nullptr) << absent;
            EXPECT_LE(Probes(*file).size(), c.maxProbes);
        }
    }
}

// After a lookup that succeeded the file is read whole once; later lookups read nothing and answer as the file
// does, a link that is no record included.
TEST_F(TrafficFileReaderTest, AFileLookedUpOnceAnswersFromMemory)
{
    TrafficFile model = WithDetails({10, 20, 30});
    model.locations[0].next = static_cast<int32_t>(MapWriter::TrafficRecordOffset(1));
    // 23 lies inside record 0, which runs from 22 to 41, so it is not the start of a record.
    model.locations[1].next = 23;
    const auto file = Open(model);
    ASSERT_TRUE(file);
    // This lookup brings the file into memory. It asks for the last id, while the checks below ask
    // for others, so they show that the whole file is held and not just one element.
    ASSERT_TRUE(Element(file, 30));
    const std::vector<RecordingFile::ReadAt> reads = file->TakeReads();
    ASSERT_FALSE(reads.empty());
    // The last read starts at 0 and covers the whole length; it follows the reads of the lookup
    // itself.
    EXPECT_EQ(reads.back(), RecordingFile::ReadAt(0, file->GetLength()));

    const CTrafficElement::Ptr first = Element(file, 10);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetRecordOffset(), 22);
    EXPECT_EQ(first->GetNextOffset(), 42);
    EXPECT_EQ(first->GetRoads(), std::vector<MapReader::CObjectId>{GermanRoadId(0)});
    EXPECT_EQ(first->GetPoints(), (std::vector<Library::LONGPOSITION>{{1, 2}}));
    EXPECT_EQ(Element(file, 25), nullptr);
    // A count of 1 ends the path before the link of id 20 is followed. The path from 10 goes on to
    // 20 by a good link and then fails on 23.
    EXPECT_EQ(Path(file, 20, 1), Ids{20});
    EXPECT_THROW(Path(file, 10), Library::CFile::read_error);
    EXPECT_TRUE(file->TakeReads().empty());
}

// Without the tag, with bytes 5 and 6 set or without records the file holds no location; no read follows the
// header's.
TEST_F(TrafficFileReaderTest, AHeaderThatHoldsNothingFindsNothing)
{
    struct Case
    {
        const char* name;
        TrafficFile file;
    };
    // Three copies of the same good model, each changed in one header field below, so the empty
    // answers can only come from that field.
    Case cases[] = {{"another tag", TrafficSamples::GoldenModel()},
                    {"bytes 5 and 6 set", TrafficSamples::GoldenModel()},
                    {"no records", TrafficSamples::GoldenModel()}};
    cases[0].file.tag = 0x54524147;
    cases[1].file.zeroField = 0x0100;
    cases[2].file.recordCount = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto file = Open(c.file);
        ASSERT_TRUE(file);
        EXPECT_EQ(Element(file, TrafficSamples::kSecondId), nullptr);
        EXPECT_EQ(Path(file, TrafficSamples::kFirstId), Ids());
        EXPECT_TRUE(All(file).empty());
        // One read of the header for each of the three queries: a file that holds nothing is not
        // kept in memory, so the next query reads its header again.
        EXPECT_EQ(file->TakeReads(), (std::vector<RecordingFile::ReadAt>(3, {0, 22})));
    }
    // A null file answers like one without locations.
    EXPECT_EQ(Element(nullptr, TrafficSamples::kSecondId), nullptr);
    EXPECT_EQ(Path(nullptr, TrafficSamples::kFirstId), Ids());
    EXPECT_TRUE(All(nullptr).empty());
}

TEST_F(TrafficFileReaderTest, PathsFollowTheNextLinksUpToTheCount)
{
    const auto file = Open(Chains());
    ASSERT_TRUE(file);
    struct Case
    {
        uint32_t start;
        uint8_t maxCount;
        Ids ids;
    };
    // A count of 0 still gives the starting id, just as 1 does. Id 5 links to itself, so only the
    // count ends its path, after 255 times the same id.
    const Case cases[] = {
        {1, 0, {1}}, {1, 1, {1}}, {1, 3, {1, 2, 3}}, {1, 255, {1, 2, 3, 4}}, {3, 255, {3, 4}}, {5, 255, Ids(255, 5)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.start << " at most " << int{c.maxCount});
        EXPECT_EQ(Path(file, c.start, c.maxCount), c.ids);
    }
}

TEST_F(TrafficFileReaderTest, AllElementsAreThoseWithDetailBlocksInIndexOrder)
{
    TrafficFile model = WithDetails({10, 20, 30});
    // Only the detail block goes, the record stays in the index. Id 30 therefore remains record 2,
    // at 22 + 2 * 20 = 62, and keeps road 2.
    model.locations[1].detail.reset();
    const auto file = Open(model);
    ASSERT_TRUE(file);
    const std::vector<CTrafficElement::Ptr> all = All(file);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->GetLocationId(), 10u);
    EXPECT_EQ(all[0]->GetRecordOffset(), 22);
    EXPECT_EQ(all[0]->GetRoads(), std::vector<MapReader::CObjectId>{GermanRoadId(0)});
    EXPECT_EQ(all[1]->GetLocationId(), 30u);
    EXPECT_EQ(all[1]->GetRecordOffset(), 62);
    EXPECT_EQ(all[1]->GetRoads(), std::vector<MapReader::CObjectId>{GermanRoadId(2)});
}

// Counts, offsets and links that the file does not hold, and failed reads, fail the future with read_error.
TEST_F(TrafficFileReaderTest, LiesAndFailedReadsAreReadErrors)
{
    enum EQuery
    {
        ElementQuery,
        PathQuery,
        AllQuery,
    };
    struct Case
    {
        const char* name;
        TrafficFile file;
        // The queries that have to run into the lie; the others are not run for the case.
        std::vector<EQuery> queries;
        // The location to look up. The link cases change it to the first one, since the chain
        // starts there.
        uint32_t id = TrafficSamples::kSecondId;
        // Number of bytes taken off the end of the encoded file.
        size_t cut = 0;
        std::optional<uint32_t> failAt;
    };
    // The good file has 106 bytes: the header up to 22, two records up to 62, then the 44-byte
    // detail block of the second location.
    const TrafficFile golden = TrafficSamples::GoldenModel();
    std::vector<Case> cases;
    // Each lie works on a fresh copy of golden, so changes do not add up from case to case.
    const auto add = [&](const char* name, std::vector<EQuery> queries, auto lie)
    {
        Case c{name, golden, std::move(queries), TrafficSamples::kSecondId, 0, std::nullopt};
        lie(c);
        cases.push_back(c);
    };
    add("a record count past the file", {ElementQuery, PathQuery, AllQuery},
        [](Case& c)
        {
            // Six records would end at 22 + 6 * 20 = 142, past the 106 bytes of the file.
            c.file.recordCount = 6;  // records 2 to 5 would lie in the detail block and past the file
            c.id = 1;
        });
    // Leaves 106 - 85 = 21 bytes, one less than the header.
    add("a file shorter than its header", {ElementQuery, PathQuery, AllQuery}, [](Case& c) { c.cut = 85; });
    // Leaves 46 bytes, which cuts the second record, from 42 to 61, after its first 4 bytes.
    add("a file shorter than its index", {ElementQuery, AllQuery}, [](Case& c) { c.cut = 60; });
    // The block would run from 100 to 144. Paths are not asked here or in the other detail cases,
    // as they follow the records and not the blocks.
    add("a detail block past the file", {ElementQuery, AllQuery},
        [](Case& c) { c.file.locations[1].detailOffset = 100; });
    // 62 + 45 = 107, one byte past the end.
    add("a detail length past the file", {ElementQuery, AllQuery},
        [](Case& c) { c.file.locations[1].detailLength = 45; });
    // One byte less than the 44 that the block's two roads and two points need.
    add("a detail length below its counts", {ElementQuery, AllQuery},
        [](Case& c) { c.file.locations[1].detailLength = 43; });
    // Only the stored count changes; the block keeps its two roads and its length.
    add("more roads than the block holds", {ElementQuery, AllQuery},
        [](Case& c) { c.file.locations[1].detail->roadCount = 0xFFFF; });
    add("more points than the block holds", {ElementQuery, AllQuery},
        [](Case& c) { c.file.locations[1].detail->pointCount = 0xFFFF; });
    // One step above 36000000. The edge in the next case is one step below -18000000.
    add("a longitude past the circle", {ElementQuery, AllQuery},
        [](Case& c) { c.file.locations[1].detail->points[0].x = 36000001; });
    add("a west edge past the circle", {ElementQuery, AllQuery},
        [](Case& c) { c.file.locations[1].detail->bounds.left = -18000001; });
    // Only a path follows the links, so an element lookup would not notice this one.
    add("a next link into a record", {PathQuery},
        [](Case& c)
        {
            c.file.locations[0].next = 23;
            c.id = TrafficSamples::kFirstId;
        });
    // Record 2 would start at 62, right behind the index: a multiple of the record size, but with
    // no record there.
    add("a next link past the index", {PathQuery},
        [](Case& c)
        {
            c.file.locations[0].next = static_cast<int32_t>(MapWriter::TrafficRecordOffset(2));
            c.id = TrafficSamples::kFirstId;
        });
    add("a next link into the header", {PathQuery},
        [](Case& c)
        {
            c.file.locations[0].next = 2;
            c.id = TrafficSamples::kFirstId;
        });
    // Each failAt is the offset at which a read starts: 42 for the id of record 1, 62 for the
    // detail block, 22 for the index that All reads, 0 for the header.
    add("a failed probe", {ElementQuery, PathQuery}, [](Case& c) { c.failAt = 42; });
    add("a failed detail read", {ElementQuery, AllQuery}, [](Case& c) { c.failAt = 62; });
    add("a failed index read", {AllQuery}, [](Case& c) { c.failAt = 22; });
    add("a failed header read", {ElementQuery, PathQuery, AllQuery}, [](Case& c) { c.failAt = 0; });

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MapWriter::Bytes bytes = MapWriter::EncodeTrafficFile(c.file);
        // Cut after encoding, so the header and the records still describe the full file.
        bytes.resize(bytes.size() - c.cut);
        // Opened anew for each case, so nothing is in memory from the case before.
        const auto file = Open(bytes, c.failAt);
        ASSERT_TRUE(file);
        for (const EQuery query : c.queries)
        {
            SCOPED_TRACE(query);
            switch (query)
            {
            case ElementQuery:
                EXPECT_THROW(Element(file, c.id), Library::CFile::read_error);
                break;
            case PathQuery:
                EXPECT_THROW(Path(file, c.id), Library::CFile::read_error);
                break;
            case AllQuery:
                EXPECT_THROW(All(file), Library::CFile::read_error);
                break;
            }
        }
    }
}
}  // namespace
