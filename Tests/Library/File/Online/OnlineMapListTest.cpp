#include "Library/Source/App/CStorageFolders.h"
#include "Library/Source/File/CFile.h"

#include "MapWriter/Container/OnlineHeaderList.h"
#include "MapWriter/Container/OnlineMapList.h"
#include "OnlineMapsTestBase.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using Library::CFile;
using Library::COnlineMapManager;
using MorvaTest::Bytes;
using MapWriter::OnlineMapRecord;

Root::CFilePath MapsFile(const std::string& name)
{
    return Library::CStorageFolders::GetPath(Library::CStorageFolders::PathMaps, Root::CFilePath(name.c_str()));
}

void Put(const std::string& name, const Bytes& content)
{
    ASSERT_TRUE(Library::CFile::CreateDirectory(MapsFile(name).GetPath()));
    ASSERT_TRUE(CFile::PutFileContents(MapsFile(name), content));
}

OnlineMapRecord Record(const std::u16string& name, uint8_t fill = 7)
{
    OnlineMapRecord record;
    record.name = name;
    record.header.assign(456, fill);
    return record;
}

std::vector<std::string> Sorted(const Root::CArray<Root::CFilePath>& files)
{
    std::vector<std::string> paths;
    for (int i = 0; i < files.GetSize(); ++i)
        paths.emplace_back(files[i].GetBuffer());
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The installed list "maps" and header list "info" of the maps storage folder, and the files online maps leave.
class OnlineMapListTest : public OnlineMapsTestBase
{
protected:
    void SetUp() override
    {
        OnlineMapsTestBase::SetUp();
        Put("info", MapWriter::BuildOnlineHeaderList({}));
    }

    // The maps of a list; records read before a failure stay.
    bool List(const Bytes& list, std::vector<COnlineMapManager::TOnlineLocalMapInfo>& maps)
    {
        Put("maps", list);
        return Manager().GetAvailableOnlineMapsList(maps);
    }
};

TEST_F(OnlineMapListTest, RecordsNameTheirCountryFolderAndMainFile)
{
    std::vector<COnlineMapManager::TOnlineLocalMapInfo> maps(1);
    ASSERT_TRUE(List(MapWriter::BuildOnlineMapList(
                         "OM 1.0", {Record(u"deu", 1), Record(u"deuxyz", 2), Record(u"usa4567890abcd", 3)}),
                     maps));
    ASSERT_EQ(maps.size(), 4u);
    struct Expected
    {
        const char* iso;
        std::string folder;
        std::string mainFile;
        uint8_t fill;
    };
    const Expected expected[] = {{"deu", "deu", "deu/deu.l2g", 1},
                                 {"deu", "deuxyz", "deuxyz/deu.l2g", 2},
                                 {"usa", "usa4567890abcd", "usa4567890abcd/usa.l2g", 3}};
    for (size_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        const COnlineMapManager::TOnlineLocalMapInfo& map = maps[i + 1];
        EXPECT_STREQ(map.m_iso.GetText(), expected[i].iso);
        EXPECT_EQ(map.m_pathFolder, MapsFile(expected[i].folder));
        EXPECT_EQ(map.m_pathMainFile, MapsFile(expected[i].mainFile));
        EXPECT_EQ(map.m_vecHeader, Bytes(456, expected[i].fill));
    }
}

TEST_F(OnlineMapListTest, ListEndsAtItsFirstBadRecord)
{
    OnlineMapRecord wrongTag = Record(u"aut");
    wrongTag.tag = 0x12345678;
    Bytes cutHeader = MapWriter::BuildOnlineMapList("OM 1.0", {Record(u"deu"), Record(u"che", 9)});
    cutHeader.resize(cutHeader.size() - 400);
    struct Case
    {
        const char* name;
        Bytes list;
        bool whole;
        size_t records;
    };
    const Case cases[] = {
        {"no records", MapWriter::BuildOnlineMapList("OM 1.0", {Record(u"deu")}, 0), true, 0},
        {"negative count", MapWriter::BuildOnlineMapList("OM 1.0", {Record(u"deu")}, -2), true, 0},
        {"no count", Bytes(34, 'x'), true, 0},
        {"one missing", MapWriter::BuildOnlineMapList("OM 1.0", {Record(u"deu"), Record(u"fra")}, 3), false, 2},
        {"wrong tag", MapWriter::BuildOnlineMapList("OM 1.0", {Record(u"deu"), wrongTag, Record(u"ita")}), false, 1},
        {"no country code", MapWriter::BuildOnlineMapList("OM 1.0", {Record(u"d-u")}), false, 0},
        {"short name", MapWriter::BuildOnlineMapList("OM 1.0", {Record(u"de")}), false, 0},
        {"climbing name", MapWriter::BuildOnlineMapList("OM 1.0", {Record(u"..")}), false, 0},
        {"path name", MapWriter::BuildOnlineMapList("OM 1.0", {Record(u"deu/../../x")}), false, 0},
        {"header cut short", cutHeader, true, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<COnlineMapManager::TOnlineLocalMapInfo> maps;
        EXPECT_EQ(List(c.list, maps), c.whole);
        EXPECT_EQ(maps.size(), c.records);
    }
    std::vector<COnlineMapManager::TOnlineLocalMapInfo> maps;
    ASSERT_TRUE(List(cutHeader, maps));
    Bytes expected(456, 0);
    std::fill_n(expected.begin(), 56, 9);
    EXPECT_EQ(maps[1].m_vecHeader, expected);
}

TEST_F(OnlineMapListTest, MissingFilesAreReportedAndLeaveTheListAlone)
{
    const std::string name = UniqueName();
    Put("info", MapWriter::BuildOnlineHeaderList({{name, "lv0", MapWriter::EMapFileTag::Map5, 10, 4, 3}}));
    CFile::Remove(MapsFile("maps"));
    std::vector<COnlineMapManager::TOnlineLocalMapInfo> maps(2);
    CLogCapture log;
    EXPECT_FALSE(Manager().GetAvailableOnlineMapsList(maps));
    // The headers come all the same.
    Library::COnlineMapClient::TOnlineFileInfo header;
    EXPECT_TRUE(Library::COnlineHeaderStorage::GetHeader(Library::TOnlineMapFileKey((name + ".lv0").c_str()), header));

    CFile::Remove(MapsFile("info"));
    EXPECT_FALSE(Manager().GetAvailableOnlineMapsList(maps));
    EXPECT_EQ(maps.size(), 2u);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"D Online maps warning: Map list not available!\n",
                                                     "D Online maps warning: Map headers not available!\n"}));
}

TEST_F(OnlineMapListTest, CacheFilesAreFoundBelowTheStorageFolderSkippingDotFolders)
{
    Put("aaa/bbb/one.ONLINE", Bytes(10, 1));
    Put("aaa/two.online", Bytes(5, 1));
    Put("aaa/three.txt", Bytes(5, 1));
    Put(".hidden/four.online", Bytes(5, 1));
    Root::CArray<Root::CFilePath> files;
    COnlineMapManager::GetOnlineFilePaths(MapsFile(""), files);
    EXPECT_EQ(Sorted(files), (std::vector<std::string>{MapsFile("aaa/bbb/one.ONLINE").GetBuffer(),
                                                       MapsFile("aaa/two.online").GetBuffer()}));
    EXPECT_EQ(COnlineMapManager::GetSize(), 15u);
    EXPECT_EQ(COnlineMapManager::GetSize(files), 15u);
}

TEST_F(OnlineMapListTest, EmptyStorageHoldsNoCacheBytes)
{
    EXPECT_EQ(COnlineMapManager::GetSize(), 0u);
}

TEST_F(OnlineMapListTest, DeletingCachedMapsClosesAndRemovesEverythingButThePreparedVersion)
{
    const StreamedMap map = Stream(3 * kBlockLength, MapsFile("").GetBuffer());
    ASSERT_EQ(Await(RequestChunks(map, 0, 0)[0]), eLowHttpStatusSuccess);
    Library::COnlineMapCache::Sync();
    Put("maps.ready", Bytes(3, 1));
    Put("keep/data.bin", Bytes(1, 1));
    Put("empty/nothing.bin", Bytes());
    ASSERT_GT(COnlineMapManager::GetSize(), 0u);

    Manager().DeleteCachedMaps();
    EXPECT_FALSE(CFile::Exists(map.cachePath));
    EXPECT_FALSE(CFile::Exists(MapsFile("maps")));
    EXPECT_FALSE(CFile::Exists(MapsFile("info")));
    EXPECT_TRUE(CFile::Exists(MapsFile("maps.ready")));
    EXPECT_TRUE(CFile::Exists(MapsFile("keep/data.bin")));
    EXPECT_FALSE(CFile::Exists(MapsFile("empty")));
    EXPECT_EQ(COnlineMapManager::GetSize(), 0u);

    // The cache runs again: the map is registered anew on an empty cache file and streams.
    EXPECT_TRUE(Library::COnlineMapCache::Empty());
    StreamedMap again = map;
    ASSERT_TRUE(
        Library::COnlineMapCache::CreateOnlineMap(map.mapPath.c_str(), again.cachePath, again.file).IsSuccess());
    EXPECT_EQ(Await(RequestChunks(again, 0, 0)[0]), eLowHttpStatusSuccess);
}
}  // namespace
