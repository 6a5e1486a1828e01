/*
 * Checks how a bound map reads the header and element table of one rectangle from a level file.
 * The fixture encodes rectangles with MapWriter, writes them to the map folder and returns their
 * header positions, which the tests pass to CMMFMap::ReadRectangleHeader. That method has two
 * forms: one returns a future of a RectangleHandle, the other fills a handle given by the caller
 * and returns a read state. Most cases run both, since they share the accepted layout but differ
 * in how they report an empty table or a missing file.
 */
#include "MapReader/Source/MapReader/Map/RectangleHeaderReader.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapWriter/Rectangles/RectangleFiles.h"
#include "Support/Library/GatedFile.h"
#include "Support/MapFixtures/MapFolderFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Library::EReadState;
using MapReader::CMMFMap;
using MapReader::Lod;

MapWriter::RectangleElement Element(uint8_t id, const std::string& data)
{
    return MapWriter::RectangleElement{id, MapWriter::Bytes(data.begin(), data.end()), {}, {}};
}

MapWriter::MapRectangle Rectangle(std::vector<MapWriter::RectangleElement> elements)
{
    MapWriter::MapRectangle rectangle;
    rectangle.elements = std::move(elements);
    return rectangle;
}

std::string AsText(const MapWriter::Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// Waits for the answer and is true for a read_error alone. Another exception type leaves the
// function and fails the test, so a wrong kind of error is not counted as the expected refusal.
template <class T>
bool Fails(Library::CFuture<T> future)
{
    try
    {
        future.GetValue();
    }
    catch (const Library::CFile::read_error&)
    {
        return true;
    }
    return false;
}

class RectangleHeaderTest : public MorvaTest::MapFolderFixture
{
protected:
    // Writes the rectangles into name (with a level header at 0) and binds deu; the header positions in order.
    std::vector<int32_t> WriteLevel(const std::string& name, const std::vector<MapWriter::MapRectangle>& rectangles)
    {
        MapWriter::LevelFile level;
        level.rectangles = rectangles;
        const MapWriter::WrittenRectangleFile written = MapWriter::EncodeLevelFile(level);
        WriteMapFile(name, AsText(written.content));
        std::vector<int32_t> positions;
        // One position per rectangle, so at[i] in the tests belongs to the i-th rectangle passed
        // in.
        for (const MapWriter::PlacedRectangle& placed : written.rectangles)
            positions.push_back(static_cast<int32_t>(placed.headerPosition));
        return positions;
    }

    // The tests write their level files before calling this, so the files are in place when the
    // map is bound.
    std::shared_ptr<CMMFMap> BindGermany()
    {
        WriteMapFile("deu.l2g", "level 2");
        return Bind("deu.l2g");
    }
};

TEST_F(RectangleHeaderTest, RecordsFillTheSlotsOfTheirIdsAndTheMaskUpToId30)
{
    // Four records, two of them special: id 200 has no slot, and id 3 occurs twice with data of
    // different lengths, 5 and 6 bytes, so the surviving record can be told by its size.
    const std::vector<int32_t> at = WriteLevel(
        "deu.lv0", {Rectangle({Element(3, "first"), Element(50, "fifty"), Element(200, "ignored"), Element(3, "second")})});
    auto map = BindGermany();
    RectangleHandle synchronous;
    ASSERT_EQ(map->ReadRectangleHeader(&synchronous, at[0], 0, CMMFMap::RoadLevelRectangle).Get(),
              EReadState::Success);
    for (const RectangleHandle& handle :
         {map->ReadRectangleHeader(at[0], Lod(2), false, CMMFMap::RoadLevelRectangle).GetValue(), synchronous})
    {
        EXPECT_TRUE(handle.m_bLoaded);
        // The count is that of the table, with the ignored and the repeated record included, not
        // the number of filled slots.
        EXPECT_EQ(handle.m_byCount, 4);
        // An id sets the bit one above its own number: id 3 gives bit 4. Id 30 thus takes bit 31,
        // the last of the word, and id 50 is found through its slot alone.
        EXPECT_EQ(handle.m_dwMask, 1u << 4);
        EXPECT_EQ(handle.m_iso, Library::CIso("deu"));
        EXPECT_EQ(handle.m_pFile, map->GetFileHandle(MfpLevel0File));
        // The later record of id 3 wins: its data is the last of the rectangle's.
        EXPECT_EQ(handle.m_records[3].m_dwEnd - handle.m_records[3].m_dwBegin, 6u);
        EXPECT_EQ(handle.m_records[50].m_dwEnd - handle.m_records[50].m_dwBegin, 5u);
        int present = 0;
        // The uint8_t counter can end this loop only while kSlots is at most 255.
        for (uint8_t id = 0; id < RectangleHandle::kSlots; ++id)
            present += handle.IsPresent(id) ? 1 : 0;
        EXPECT_EQ(present, 2);
        // A slot that no record filled keeps 0xFF as its id and 0xFFFFFFFF as its begin.
        EXPECT_EQ(handle.m_records[4].m_byId, 0xFF);
        EXPECT_EQ(handle.m_records[4].m_dwBegin, 0xFFFFFFFFu);
    }
    EXPECT_EQ(synchronous.m_dwHeaderOffset, static_cast<uint32_t>(at[0]));
}

TEST_F(RectangleHeaderTest, EmptyTableIsAnEmptyHandleAsynchronouslyAndAnErrorSynchronously)
{
    const std::vector<int32_t> at = WriteLevel("deu.lv0", {Rectangle({})});
    auto map = BindGermany();
    const RectangleHandle handle = map->ReadRectangleHeader(at[0], Lod(2), false, CMMFMap::RoadLevelRectangle).GetValue();
    EXPECT_TRUE(handle.m_bLoaded);
    EXPECT_EQ(handle.m_dwMask, 0u);
    RectangleHandle synchronous;
    // The same table that gives the future a loaded handle with an empty mask is an Error here,
    // and the handle stays unloaded. Callers of the two forms must not treat them as
    // interchangeable for empty rectangles.
    EXPECT_EQ(map->ReadRectangleHeader(&synchronous, at[0], 0, CMMFMap::RoadLevelRectangle).Get(), EReadState::Error);
    EXPECT_FALSE(synchronous.m_bLoaded);
}

TEST_F(RectangleHeaderTest, LyingHeadersAreRefusedByBothForms)
{
    // Three ways to lie: a tag other than kRectangleTag, a count of 200 over two real records, and
    // a count of 120 in the rectangle listed last, with too few bytes behind it.
    MapWriter::MapRectangle readingOrder{{Element(1, "x")}, "RECT", {}};
    MapWriter::MapRectangle overTheTable{{Element(1, "x"), Element(2, "y")}, MapWriter::kRectangleTag, 200};
    MapWriter::MapRectangle pastTheFile{{Element(1, "x"), Element(2, "y")}, MapWriter::kRectangleTag, 120};
    // Enough bytes behind the table that a count over its room could be read whole.
    const MapWriter::MapRectangle filler = Rectangle({Element(9, std::string(3000, 'f'))});
    const std::vector<int32_t> at = WriteLevel("deu.lv0", {readingOrder, overTheTable, filler, pastTheFile});
    auto map = BindGermany();
    // The filler at at[2] is left out because its header is honest. The two added positions lie
    // before the file and, at 1073741824, far beyond its end.
    for (int32_t position : {at[0], at[1], at[3], -5, 1 << 30})
    {
        SCOPED_TRACE(position);
        EXPECT_TRUE(Fails(map->ReadRectangleHeader(position, Lod(2), false, CMMFMap::RoadLevelRectangle)));
        RectangleHandle handle;
        EXPECT_EQ(map->ReadRectangleHeader(&handle, position, 0, CMMFMap::RoadLevelRectangle).Get(),
                  EReadState::Error);
        EXPECT_FALSE(handle.m_bLoaded);
    }
}

TEST_F(RectangleHeaderTest, LevelsAndTypesChooseTheFile)
{
    const int32_t level9 = WriteLevel("deu.lv9", {Rectangle({Element(1, "level 9")})})[0];
    const int32_t area8 = WriteLevel("deu.ar8", {Rectangle({Element(2, "area 8")})})[0];
    auto map = BindGermany();
    // Lod 3 is legacy level 8 in the world numbering and 9 in the country numbering.
    EXPECT_TRUE(map->ReadRectangleHeader(level9, Lod(3), true, CMMFMap::RoadLevelRectangle).GetValue().IsPresent(1));
    // Only deu.lv9 exists for roads, and both numberings reach it. For areas the numbering does
    // matter: the world form reads deu.ar8, the country form looks for level 9 and fails.
    EXPECT_TRUE(map->ReadRectangleHeader(level9, Lod(3), false, CMMFMap::RoadLevelRectangle).GetValue().IsPresent(1));
    EXPECT_TRUE(map->ReadRectangleHeader(area8, Lod(3), true, CMMFMap::AreaRectangleType).GetValue().IsPresent(2));
    EXPECT_TRUE(Fails(map->ReadRectangleHeader(area8, Lod(3), false, CMMFMap::AreaRectangleType)));  // no ".ar9"

    RectangleHandle handle;
    // A level with no file is Pending in this form, not Error: neither a road file for level 4 nor
    // an area file for level 9 was written. The future form reports the missing area file as a
    // read_error instead.
    EXPECT_EQ(map->ReadRectangleHeader(&handle, level9, 4, CMMFMap::RoadLevelRectangle).Get(), EReadState::Pending);
    EXPECT_EQ(map->ReadRectangleHeader(&handle, level9, 9, CMMFMap::AreaRectangleType).Get(), EReadState::Pending);
    EXPECT_EQ(map->ReadRectangleHeader(&handle, area8, 8, CMMFMap::AreaRectangleType).Get(), EReadState::Success);
}
TEST_F(RectangleHeaderTest, MapUnloadedDuringTheReadsEndsThemWithTheFileHeld)
{
    const std::vector<int32_t> at = WriteLevel("deu.lv0", {Rectangle({Element(3, "three")})});
    std::shared_ptr<MorvaTest::GatedFile> gated;
    // The hook must be set before the map is bound, so that the map's files are opened through it.
    // It captures the local by reference and keeps just the lv0 file, whose reads then wait for
    // the test to open the gate.
    m_services.m_open = [&gated](const Root::CFilePath& path, bool)
    {
        auto file = std::make_shared<MorvaTest::GatedFile>();
        file->Open(path, Library::CFile::EAccessMode::Read);
        if (path.GetFileNameExt() == "lv0")
            gated = file;
        return file;
    };
    auto map = BindGermany();
    Library::CFuture<RectangleHandle> read = map->ReadRectangleHeader(at[0], Lod(2), false, CMMFMap::RoadLevelRectangle);
    const std::weak_ptr<MorvaTest::GatedFile> file = gated;
    // The test gives up its own reference and then the map, keeping a weak pointer. From here the
    // read in flight has to keep the file alive, or lock() below would return null.
    gated.reset();
    map.reset();
    file.lock()->OpenGate(/*fail=*/false);  // the header; its table is read next
    file.lock()->OpenGate(/*fail=*/false);
    const RectangleHandle handle = read.GetValue();
    EXPECT_TRUE(handle.IsPresent(3));
    // The finished handle holds the file too, so the weak pointer can still be locked after the
    // read is done.
    EXPECT_EQ(handle.m_pFile, file.lock());
}
}  // namespace
