/*
 * Checks helpers for reading rectangles: the box computed from a header record, the checks that
 * log a missing piece, the choice of level file, and the reading of rectangle headers from a list
 * of positions. The list tests write Germany to files and load it through the map manager, while a
 * separate encoding of the same model tells them where each header lies. An entry without a
 * position or without a loaded map drops out of the answer, but a header that cannot be read fails
 * the whole future.
 */
#include "MapReader/Source/MapReader/Tree/RectangleReaderCommon.h"

#include "Library/Source/File/CFile.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Log/CLogCapture.h"
#include "Support/MapFixtures/MapManagerFixture.h"
#include "Support/WriterFixtures/RectangleMaps.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace
{
using MapReader::RectReaderCommon::ExtractBBox;
using MapWriter::EMapFileKind;
namespace RectangleMaps = MorvaTest::RectangleMaps;

TEST(RectangleReaderCommonTest, TheBoundingBoxSpansTheHeaderRecordsOriginAndExtent)
{
    // LONGRECT takes left, top, right, bottom and y grows upwards, so the top is 200 + 40 and the
    // right edge 100 + 30.
    MAPHEADER header;
    header.m_nX = 100;
    header.m_nY = 200;
    header.m_nW = 30;
    header.m_nH = 40;
    EXPECT_EQ(ExtractBBox(header), Library::LONGRECT(100, 240, 130, 200));
    // The sum wraps instead of stopping at the limit: the first of the 30 steps past INT32_MAX
    // lands on INT32_MIN, the other 29 lead on from there.
    header.m_nX = INT32_MAX;
    EXPECT_EQ(ExtractBBox(header).lRight, INT32_MIN + 29);
}

TEST(RectangleReaderCommonTest, EachCheckOfSomethingMissingLogsItsLineOnceAndTheMapHeaderCheckNone)
{
    namespace Common = MapReader::RectReaderCommon;
    CLogCapture log;
    EXPECT_FALSE(Common::CheckMapHeader(nullptr));
    EXPECT_TRUE(log.Take().empty());
    EXPECT_FALSE(Common::CheckLvlHeader(nullptr));
    EXPECT_FALSE(Common::CheckAreaHeader(nullptr));
    EXPECT_FALSE(Common::CheckMapFileInfo(nullptr));
    EXPECT_FALSE(Common::CheckMap(nullptr));
    EXPECT_EQ(log.Take(),
              (std::vector<std::string>{"E Visibility: Corrupted level header", "E Visibility: Corrupted area header",
                                        "E Visibility: Out of range map index", "E Visibility: no map"}));
}

// Germany loaded by the map manager; its level-0 rectangles read by position.
class RectangleListTest : public MorvaTest::MapManagerFixture
{
protected:
    void SetUp() override
    {
        MapManagerFixture::SetUp();
        Write(RectangleMaps::Folder(m_model, /*compressed=*/true));
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("deu")}));
    }

    static MapRectangle At(const char* iso, int32_t position)
    {
        MapRectangle rectangle;
        rectangle.m_iso = Library::CIso(iso);
        // The field is unsigned, so -1 is stored as 0xFFFFFFFF; the list reader has to take that
        // for no position.
        rectangle.m_dwOffset = static_cast<uint32_t>(position);
        return rectangle;
    }

    Library::CFuture<std::vector<MapRectangleHandle>> Read(const std::vector<MapRectangle>& rectangles) const
    {
        return MapReader::RectReaderCommon::ReadRectangleList(*m_manager, MapReader::Lod(0), false, rectangles,
                                                              MapReader::CMMFMap::RoadLevelRectangle);
    }

    const RectangleMaps::Map m_model = RectangleMaps::Germany();
    // Initialised from m_model, so it must stay declared after it.
    const MapWriter::WrittenRectangleFile m_level0 = RectangleMaps::EncodeLevel(m_model, EMapFileKind::Level2);
};

TEST_F(RectangleListTest, EveryRectangleWithAPositionInALoadedMapGetsItsHeaderInListOrder)
{
    const auto position = [&](size_t rectangle)
    { return static_cast<int32_t>(m_level0.rectangles.at(rectangle).headerPosition); };
    // Two of the four entries survive: -1 is no position and "fra" is not loaded. Rectangle 7 is
    // asked for ahead of rectangle 0, so the answer must follow the list and not the file.
    Library::CFuture<std::vector<MapRectangleHandle>> read =
        Read({At("deu", position(7)), At("deu", -1), At("fra", position(0)), At("deu", position(0))});
    ASSERT_TRUE(ResolvesInTime(read));
    const std::vector<MapRectangleHandle> handles = read.GetValue();
    ASSERT_EQ(handles.size(), 2u);
    EXPECT_EQ(handles[0].m_dwOffset, static_cast<uint32_t>(position(7)));
    EXPECT_EQ(handles[1].m_dwOffset, static_cast<uint32_t>(position(0)));
    for (const MapRectangleHandle& handle : handles)
        EXPECT_TRUE(handle.m_handle.m_bLoaded && handle.m_handle.IsPresent(0));
}

TEST_F(RectangleListTest, AnEmptyListIsAnsweredAtOnce)
{
    // Only the empty list has to be ready on return. A list whose entries all drop out may take
    // its time, but ends in an empty vector and not in an error.
    EXPECT_TRUE(Read({}).IsReady());
    Library::CFuture<std::vector<MapRectangleHandle>> none = Read({At("deu", -5), At("fra", 16)});
    ASSERT_TRUE(ResolvesInTime(none));
    EXPECT_TRUE(none.GetValue().empty());
}

TEST_F(RectangleListTest, AHeaderThatCannotBeReadFailsTheWholeList)
{
    // Position 0 holds the map header, no rectangle header.
    Library::CFuture<std::vector<MapRectangleHandle>> read =
        Read({At("deu", static_cast<int32_t>(m_level0.rectangles.at(0).headerPosition)), At("deu", 0)});
    ASSERT_TRUE(ResolvesInTime(read));
    EXPECT_THROW(read.GetValue(), Library::CFile::read_error);
}

TEST_F(RectangleListTest, EachLevelOfDetailHasItsLevelFile)
{
    // Indexed by detail level, and the numbers run backwards: level 0 reads Level2, level 2 reads
    // Level0, and level 3 reads Level9.
    const EMapFileType kinds[] = {MfpLevel2File, MfpLevel1File, MfpLevel0File, MfpLevel9File};
    for (int lod = 0; lod < 4; ++lod)
        EXPECT_EQ(MapReader::RectReaderCommon::GetLevelFileType(MapReader::Lod(lod)), kinds[lod]);
}
}  // namespace
