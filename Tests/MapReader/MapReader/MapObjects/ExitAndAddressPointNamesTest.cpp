/*
 * Checks how exits and address points turn their stored text offsets into names. An object holds
 * the manager, a country and its offsets; asking for a name gives a future that yields the text or
 * the error. The fixture writes a German map with three texts and keeps their offsets in m_offsets
 * for the tests to build objects from. One more test uses a map whose exit texts lie in the
 * level-2 file, where the offsets have to be worked out by hand.
 */
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MapObjects/AddressPointTile.h"
#include "MapReader/Source/MapReader/MapObjects/Exit.h"
#include "Root/Source/Containers/CContainerEnumerator.h"
#include "Support/Library/CountryCodes.h"
#include "Support/Library/EnumeratorItems.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Log/CLogCapture.h"
#include "Support/MapFixtures/MapManagerFixture.h"
#include "Support/WriterFixtures/NameMapFolder.h"
#include "Support/WriterFixtures/RoadMaps.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using MorvaTest::kAustria;
using MorvaTest::kGermany;

// Taking the future by value gives TakeInTime a named object, so callers can pass the result of a
// getter directly.
std::string TextOf(Library::CFuture<MapReader::IName::Ptr> name)
{
    return TakeInTime(name)->ToString().GetBuffer();
}

class ExitAndAddressPointNamesTest : public MorvaTest::MapManagerFixture
{
protected:
    // Germany, without united rectangles, with the texts "A9", "Exit 12" and "3a" in its name file.
    void SetUp() override
    {
        // Runs first because the manager and Write used below come from the base fixture.
        MapManagerFixture::SetUp();
        MapWriter::NameFile names;
        names.records = {{7, "A9", {}}, {7, "Exit 12", {}}, {7, "3a", {}}};
        MapWriter::WrittenNameFile written;
        // NameMapFolder fills written as it encodes the texts, so the offsets can be read from it
        // afterwards.
        Write(MorvaTest::NameMapFolder("deu", names, written));
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {kGermany}));
        // Keeps the order of the records: 0 is \"A9\", 1 is \"Exit 12\" and 2 is \"3a\".
        for (const uint32_t offset : written.recordOffsets)
            m_offsets.push_back(static_cast<int32_t>(offset));
    }

    MapReader::IAddressPoint::Ptr Point(const Library::CIso& iso, int32_t nameOffset) const
    {
        return std::make_shared<MapReader::CAddressPoint>(m_manager, Library::LONGPOSITION(1, 2),
                                                          Library::LONGPOSITION(0, 0), iso, nameOffset);
    }

    std::vector<int32_t> m_offsets;
};

TEST_F(ExitAndAddressPointNamesTest, ExitNameAndNumberDifferOnlyInTheirOffsets)
{
    // The name offset comes before the number offset in the constructor. Swapping the two would
    // still give valid texts, just the wrong way round.
    const MapReader::CExit exit(m_manager, {1, 2}, 33, -1, m_offsets[1], m_offsets[0], kGermany);
    EXPECT_EQ(TextOf(exit.GetName()), "Exit 12");
    EXPECT_EQ(TextOf(exit.GetNumber()), "A9");
    EXPECT_EQ(exit.GetFlags(), -1);
}

TEST_F(ExitAndAddressPointNamesTest, ObjectsOfAMapNotLoadedFailWithNoMapAfterTheirLogLine)
{
    CLogCapture log;
    // The offsets are valid ones from the German file; the country alone makes the read fail.
    const MapReader::CExit exit(m_manager, {1, 2}, 33, 0, m_offsets[1], m_offsets[0], kAustria);
    auto name = exit.GetName();
    // GetName itself does not throw. The error is stored in the future and comes out at GetValue,
    // so the future has to resolve first.
    ASSERT_TRUE(ResolvesInTime(name));
    EXPECT_THROW(name.GetValue(), MapReader::IMapManager::no_map);
    EXPECT_EQ(log.CountContaining("W (Name Reader) No map: [iso=aut]"), 1u);

    auto label = Point(kAustria, m_offsets[2])->GetName();
    ASSERT_TRUE(ResolvesInTime(label));
    EXPECT_THROW(label.GetValue(), MapReader::IMapManager::no_map);
    // Address points log under a reader name of their own and as an error, where the exit's line
    // is a warning; the exception is the same.
    EXPECT_EQ(log.CountContaining("E Addresspoint name reader: no map[iso=aut]"), 1u);
}

TEST_F(ExitAndAddressPointNamesTest, TileNamesEveryPointInOrderFromTheStartOfTheEnumerator)
{
    EXPECT_EQ(TextOf(Point(kGermany, m_offsets[2])->GetName()), "3a");

    MapReader::CAddressPointTile tile(m_manager, {0, 5000000, 1000000, 4000000}, kGermany, 0, 0);
    // The first and third point share an offset, so the result must hold three names: duplicates
    // are neither merged nor reordered.
    MapReader::IAddressPointTile::Enumerator points =
        std::make_unique<Root::CContainerEnumerator<std::vector<MapReader::IAddressPoint::Ptr>>>(
            std::vector<MapReader::IAddressPoint::Ptr>{Point(kGermany, m_offsets[2]), Point(kGermany, m_offsets[0]),
                                                       Point(kGermany, m_offsets[2])});
    // Read to its end already.
    while (points->GetNext())
    {
    }
    // The enumerator stands at its end here. Without a reset inside GetNameData the list of names
    // would be empty.
    auto names = tile.GetNameData(points);
    ASSERT_TRUE(ResolvesInTime(names));
    std::vector<std::string> texts;
    for (const MapReader::IName::Ptr& name : MorvaTest::Items(names.GetValue()))
        texts.push_back(name->ToString().GetBuffer());
    EXPECT_EQ(texts, (std::vector<std::string>{"3a", "A9", "3a"}));

    // A default-made enumerator is null. The refusal is delivered through the future, which is
    // ready at once, and not thrown by the call.
    MapReader::IAddressPointTile::Enumerator none;
    auto refused = tile.GetNameData(none);
    ASSERT_TRUE(refused.IsReady());
    EXPECT_THROW(refused.GetValue(), std::invalid_argument);
}
// A map of united rectangles keeps the texts of its exits in its level-2 file and has no name file.
TEST_F(ExitAndAddressPointNamesTest, ExitOfAMapOfUnitedRectanglesTakesItsTextsFromTheLevel2File)
{
    MorvaTest::RoadMaps::RoadMap map;
    map.code = "aut";
    // Appends one offset per text: the base plus the bytes encoded so far. The first text
    // therefore lies at the base itself, the second right behind the first record.
    const auto encode = [](uint32_t base, std::vector<int32_t>& offsets)
    {
        MapWriter::Bytes texts;
        for (const char* text : {"A1", "Ausfahrt 5"})
        {
            offsets.push_back(static_cast<int32_t>(base + texts.size()));
            MapWriter::AppendBytes(texts, MapWriter::EncodeNameRecord({7, text, {}}));
        }
        return texts;
    };
    std::vector<int32_t> offsets;
    // Two passes are needed. The first gives the map its record bytes, so that UnitedRecordsOffset
    // can be asked where they lie; the second repeats the encoding with that base. The bytes do
    // not depend on the base, so the position stays valid.
    map.unitedRecords = encode(0, offsets);
    // encode appends, so without this the exit below would use the offsets counted from 0.
    offsets.clear();
    map.unitedRecords = encode(MorvaTest::RoadMaps::UnitedRecordsOffset(map), offsets);
    Write(MorvaTest::RoadMaps::Folder(map, /*compressed=*/true));
    ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {kAustria}));

    const MapReader::CExit exit(m_manager, {1, 2}, 7, 0, offsets[1], offsets[0], kAustria);
    EXPECT_EQ(TextOf(exit.GetName()), "Ausfahrt 5");
    EXPECT_EQ(TextOf(exit.GetNumber()), "A1");
}
}  // namespace
