/*
 * Checks how the graph header of a map is loaded from its .g0 file, what makes that file unusable
 * and how requests share one load. Each test encodes a header with the map writer, stores it
 * beside an .l2g file, binds the map and asks its file info for the header as a future. The gated
 * tests hold back the reads of the files, so that several requests can be made while a load is
 * under way. Level queries go through the same header and therefore wait for the same load.
 */
#include "MapReader/Source/MapReader/Map/GraphHeader.h"

#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapWriter/Graph/GraphHeader.h"
#include "MapWriter/Header/MapHeader.h"
#include "Support/Library/GatedFile.h"
#include "Support/Log/CLogCapture.h"
#include "Support/MapFixtures/MapFolderFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace
{
using MapReader::GraphHeaderPtr;
using MapWriter::GraphLevelRecord;

// Built from the iterator range, so zero bytes in the encoded header stay in the text; a C string
// would end at the first one.
std::string Text(const MapWriter::Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// Every field has a value of its own where that helps, so a swapped or shifted read shows up. The
// second record covers the limits: a start of -1, the largest 32-bit signed end and zero bytes.
MapWriter::GraphHeader TwoLevels()
{
    MapWriter::GraphHeader header;
    header.flags = 0x1;
    header.keptWords = {11, 12, 13, 14};
    GraphLevelRecord first{7, 0x01020304, 0x05060708, 100, 200, 0x33, 0x7F, /*interconnected=*/true};
    GraphLevelRecord second{3, 1, 2, -1, 0x7FFFFFFF, 0, 0, /*interconnected=*/false};
    header.levels = {first, second};
    return header;
}

class GraphHeaderTest : public MorvaTest::MapFolderFixture
{
protected:
    // The .g0 file has to exist before a test asks for the header, and it shares the base name deu
    // with the .l2g file that is bound.
    std::shared_ptr<MapReader::CMMFMap> BindWithGraph(const MapWriter::Bytes& g0)
    {
        WriteMapFile("deu.l2g", "level 2");
        WriteMapFile("deu.g0", Text(g0));
        return Bind("deu.l2g");
    }

    // GetValue waits for the load and rethrows its failure, so tests with closed gates must not
    // call this before they open them.
    static GraphHeaderPtr HeaderOf(const std::shared_ptr<MapReader::CMMFMap>& map)
    {
        return map->GetMapFileInfo()->GetGraphHeader().GetValue();
    }
};

TEST_F(GraphHeaderTest, HeaderAndLevelRecordsAreReadFieldByField)
{
    const GraphHeaderPtr header = HeaderOf(BindWithGraph(MapWriter::EncodeGraphHeader(TwoLevels())));
    // An unusable graph gives a null header, so this has to stop the test before the fields are
    // read.
    ASSERT_TRUE(header);
    EXPECT_EQ(header->m_dwFlags, 0x1u);
    EXPECT_EQ(header->m_nGraphEnabled, 1u);
    EXPECT_EQ(header->m_arrKeptWords, (std::array<uint32_t, 4>{11, 12, 13, 14}));
    EXPECT_STREQ(header->m_iso.GetText(), "deu");
    ASSERT_EQ(header->m_vecLevels.size(), 2u);
    const GraphLevel& first = header->m_vecLevels[0];
    EXPECT_EQ(first.m_nMaxRoadClass, 7);
    EXPECT_EQ(first.m_dwKept1, 0x01020304u);
    EXPECT_EQ(first.m_dwKept2, 0x05060708u);
    EXPECT_EQ(first.m_nConnectionsStart, 100);
    EXPECT_EQ(first.m_nConnectionsEnd, 200);
    EXPECT_EQ(first.m_nKept3, 0x33);
    EXPECT_EQ(first.m_nKept4, 0x7F);
    EXPECT_TRUE(first.m_bInterconnected);
    const GraphLevel& second = header->m_vecLevels[1];
    // The start is signed: -1 must not come back as a large positive number.
    EXPECT_EQ(second.m_nConnectionsStart, -1);
    EXPECT_EQ(second.m_nKept4, 0);
    EXPECT_FALSE(second.m_bInterconnected);
}

TEST_F(GraphHeaderTest, GraphWithoutLevelsHasAnEmptyTable)
{
    const GraphHeaderPtr header = HeaderOf(BindWithGraph(MapWriter::EncodeGraphHeader({})));
    ASSERT_TRUE(header);
    EXPECT_TRUE(header->m_vecLevels.empty());
}

// A null header is the answer to a missing or malformed file, not an exception. Only a wrong chunk
// id is logged; a missing file and bad lengths stay silent.
TEST_F(GraphHeaderTest, UnusableGraphGivesNoHeaderAndSaysWhy)
{
    struct Case
    {
        const char* name;
        std::optional<MapWriter::Bytes> g0;
        std::vector<std::string> log;
    };
    // HPRG is recognised as a graph of another version, while GRAF is not known at all, and the
    // two give different log lines.
    MapWriter::GraphHeader otherVersion = TwoLevels();
    otherVersion.chunkId = "HPRG";
    MapWriter::GraphHeader otherChunk = TwoLevels();
    otherChunk.chunkId = "GRAF";
    // The fixed part takes 30 bytes and each level record 19, so two levels need 30 + 38 = 68. The
    // lengths tried are 29, one below the fixed part, 67, one below the table, and 69, one past
    // the end of the file.
    MapWriter::GraphHeader lengthBelowFixedPart = TwoLevels();
    lengthBelowFixedPart.headerLength = 29;
    MapWriter::GraphHeader lengthBelowTable = TwoLevels();
    lengthBelowTable.headerLength = 30 + 19 * 2 - 1;
    MapWriter::GraphHeader lengthPastFile = TwoLevels();
    lengthPastFile.headerLength = 30 + 19 * 2 + 1;
    // Here the length agrees with the count, 30 + 19 * 200 = 3830, so only the comparison with the
    // real file size can refuse it.
    MapWriter::GraphHeader countPastFile = TwoLevels();
    countPastFile.levelCount = 200;
    countPastFile.headerLength = 30 + 19 * 200;
    const Case cases[] = {
        {"no .g0", std::nullopt, {}},
        {"another version", MapWriter::EncodeGraphHeader(otherVersion), {"E Incorrect graph version"}},
        {"unknown chunk id",
         MapWriter::EncodeGraphHeader(otherChunk),
         {"E ERROR: CGraphReader::_ReadGraphHeader - incorect graph chunkID"}},
        {"shorter than the pre-header", MapWriter::Bytes{'P', 'R', 'G', 'V', 0, 0}, {}},
        {"length below the fixed part", MapWriter::EncodeGraphHeader(lengthBelowFixedPart), {}},
        {"length below the level table", MapWriter::EncodeGraphHeader(lengthBelowTable), {}},
        {"length past the file", MapWriter::EncodeGraphHeader(lengthPastFile), {}},
        {"levels past the file", MapWriter::EncodeGraphHeader(countPastFile), {}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Removes the graph of the case before, or the case without a .g0 would find it. Removing
        // a file that does not exist is no error.
        std::filesystem::remove(m_roots.Writable(MapPath("deu.g0")));
        WriteMapFile("deu.l2g", "level 2");
        if (test.g0)
            WriteMapFile("deu.g0", Text(*test.g0));
        // Capturing starts before the map is bound, so lines logged while binding count as well.
        CLogCapture log;
        auto map = Bind("deu.l2g");
        EXPECT_FALSE(HeaderOf(map));
        EXPECT_EQ(log.Lines(), test.log);
        // An unusable graph answers every level query without touching a header.
        EXPECT_FALSE(map->IsNotInterconectedLevel(0).GetValue());
    }
}

TEST_F(GraphHeaderTest, FeaturesComeFromTheMapAndAMapGoneLeavesThemUnset)
{
    MapWriter::MapHeader mapHeader;
    mapHeader.text.country = "deu";
    mapHeader.text.features = "logistic";
    WriteMapFile("deu.header", Text(MapWriter::EncodeMapHeader(mapHeader)));
    WriteMapFile("deu.lat", "logistics");
    auto map = BindWithGraph(MapWriter::EncodeGraphHeader(TwoLevels()));
    ASSERT_EQ(map->LoadMapHeader(), EMapHeaderError::None);
    // A second map over the same files. Its graph header is not requested until the registered map
    // is gone.
    auto gone = Bind("deu.l2g");
    ASSERT_EQ(gone->LoadMapHeader(), EMapHeaderError::None);
    // The feature flags are taken from the map registered for the country while the graph header
    // loads, so it has to be registered before the request.
    m_services.m_maps["deu"] = map;

    const GraphHeaderPtr header = HeaderOf(map);
    EXPECT_FALSE(header->m_bHasTaxi);
    EXPECT_TRUE(header->m_bHasLogistic);

    // With no map registered the header still loads, but its flags stay false, although the map
    // that was asked has read its own map header.
    m_services.m_maps.clear();
    const GraphHeaderPtr orphan = HeaderOf(gone);
    ASSERT_TRUE(orphan);
    EXPECT_FALSE(orphan->m_bHasLogistic);
}

// Level 0 is interconnected and level 1 is not. The table has two records, so 2 is the first level
// past its end; from there on the answer is false, as for an interconnected level.
TEST_F(GraphHeaderTest, LevelQueryIsBoundedByTheLevelTable)
{
    auto map = BindWithGraph(MapWriter::EncodeGraphHeader(TwoLevels()));
    EXPECT_FALSE(map->IsNotInterconectedLevel(0).GetValue());
    EXPECT_TRUE(map->IsNotInterconectedLevel(1).GetValue());
    for (const uint8_t past : {2, 4, 255})
        EXPECT_FALSE(map->IsNotInterconectedLevel(past).GetValue()) << int(past);
}

// Opens each file through a GatedFile, whose reads wait until the test opens a gate. This fixes
// the order of requests and completions without timing.
class GatedGraphHeaderTest : public GraphHeaderTest
{
protected:
    void SetUp() override
    {
        GraphHeaderTest::SetUp();
        // The hook has to be in place before BindWithGraph, so that the files of this map are
        // opened through it.
        m_services.m_open = [this](const Root::CFilePath& path, bool)
        {
            auto file = std::make_shared<MorvaTest::GatedFile>();
            // Both returns need the same pointer type, because the return type of the lambda is
            // deduced. A null pointer reports that the file could not be opened.
            if (!file->Open(path, Library::CFile::EAccessMode::Read).IsSuccess())
                return std::shared_ptr<MorvaTest::GatedFile>();
            // Kept under the bare file name so that tests can reach the gate. Opening the same
            // name again replaces the entry.
            m_files[std::filesystem::path(path.GetBuffer()).filename()] = file;
            return file;
        };
        m_map = BindWithGraph(MapWriter::EncodeGraphHeader(TwoLevels()));
    }

    // Completes the pre-header read and the header read behind it.
    void OpenGates(bool fail)
    {
        m_files.at("deu.g0")->OpenGate(fail);
        m_files.at("deu.g0")->OpenGate(fail);
    }

    std::map<std::string, std::shared_ptr<MorvaTest::GatedFile>> m_files;
    std::shared_ptr<MapReader::CMMFMap> m_map;
};

TEST_F(GatedGraphHeaderTest, ConcurrentFirstRequestsShareOneLoadAndOneHeader)
{
    const std::shared_ptr<CMapFileInfo>& info = m_map->GetMapFileInfo();
    std::vector<Library::CFuture<GraphHeaderPtr>> requests;
    // The four requests are made before a gate opens, so they all meet the load in progress.
    for (int i = 0; i < 4; ++i)
        requests.push_back(info->GetGraphHeader());
    // The level query waits for the header with a future instead of blocking its thread.
    Library::CFuture<bool> level = m_map->IsNotInterconectedLevel(1);
    EXPECT_FALSE(level.IsReady());
    OpenGates(/*fail=*/false);

    const GraphHeaderPtr header = requests[0].GetValue();
    ASSERT_TRUE(header);
    // Comparing pointers shows that there is one shared header and not equal copies.
    for (size_t i = 1; i < requests.size(); ++i)
        EXPECT_EQ(requests[i].GetValue(), header);
    EXPECT_EQ(info->GetGraphHeader().GetValue(), header);
    EXPECT_TRUE(level.GetValue());
    // One read of the pre-header and one of the rest served all the requests, including the one
    // made after the load.
    EXPECT_EQ(m_files.at("deu.g0")->m_nReads, 2);
}

TEST_F(GatedGraphHeaderTest, FailedLoadFailsItsWaitersAndTheNextRequestLoadsAgain)
{
    const std::shared_ptr<CMapFileInfo>& info = m_map->GetMapFileInfo();
    Library::CFuture<GraphHeaderPtr> first = info->GetGraphHeader();
    Library::CFuture<GraphHeaderPtr> waiting = info->GetGraphHeader();
    // One gate is enough, since the load ends when the pre-header read fails.
    m_files.at("deu.g0")->OpenGate(/*fail=*/true);
    // The request that started the load gets the read error itself, while the one that waited on
    // it gets the error of the cache.
    EXPECT_THROW(first.GetValue(), Library::CFile::read_error);
    EXPECT_THROW(waiting.GetValue(), Library::CacheReadDataError);

    // The failure is not kept: a new request starts a new load. That makes three reads, the failed
    // one and the two of the second load.
    Library::CFuture<GraphHeaderPtr> again = info->GetGraphHeader();
    OpenGates(/*fail=*/false);
    ASSERT_TRUE(again.GetValue());
    EXPECT_EQ(m_files.at("deu.g0")->m_nReads, 3);
}
}  // namespace
