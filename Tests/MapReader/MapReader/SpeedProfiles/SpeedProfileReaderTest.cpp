/*
 * Checks how a stored speed-profile element becomes a speed for a given time. The first group
 * calls the calculation directly with a hand-filled curve cache, so weekday, time slot, offset and
 * the choice between map curve and default curve can be tested alone. The second group writes a
 * whole map with a speed-profile file, loads it through the map manager and reads elements by
 * position, which also brings in the loading and dropping of curves. A speed of -1 stands for an
 * element that cannot be read.
 */
#include "MapReader/Source/MapReader/SpeedProfiles/SpeedProfileReader.h"

#include "MapWriter/Container/MapFileWriter.h"
#include "MapWriter/SpeedProfiles/SpeedProfileFile.h"
#include "Support/MapFixtures/MapManagerFixture.h"
#include "Support/WriterFixtures/CountryMapFolder.h"

#include <gtest/gtest.h>

namespace
{
using MapReader::SpeedProfileElement;
using MapReader::SpeedProfileWeekDay;
using units::time::minute_t;

// Times are seconds from Monday 00:00, so Sunday starts after six days.
constexpr int kDay = 86400;
constexpr int kMonday0800 = 8 * 3600;
constexpr int kSunday2359 = 6 * kDay + 23 * 3600 + 59 * 60;

// Free flow 1000 and one profile type for every day.
SpeedProfileElement Element(uint16_t type)
{
    SpeedProfileElement element;
    // The first word is the free-flow speed and the seven after it are the curve types of the
    // weekdays. With a free flow of 1000, each percent of a share shows as 10 in the result.
    element.m_words = {1000, type, type, type, type, type, type, type};
    return element;
}

// Map curves: 0 all 100, 1 all 50, 2 with 20 in the first quarter hour, 70 in the second, 10 in the last.
class SpeedProfileDetailTest : public testing::Test
{
protected:
    // Fills the cache as a loaded map would, so the calculation finds three curves under m_key.
    SpeedProfileDetailTest()
    {
        MapReader::SpeedProfileCurve marked(40);
        marked.m_values[0] = 20;
        marked.m_values[1] = 70;
        marked.m_values[95] = 10;
        m_cache.TryUpdateSpeedProfileCache(m_key, [&] {
            return std::vector{MapReader::SpeedProfileCurve(100), MapReader::SpeedProfileCurve(50), marked};
        });
    }

    MapReader::SpeedProfileCurvesCache m_cache;
    const MapReader::SpeedProfileMapKey m_key{Library::CIso("deu"), 1};
};

TEST_F(SpeedProfileDetailTest, TheWeekdayAndQuarterHourOfTheTimePickTheShare)
{
    struct Case
    {
        const char* name;
        SpeedProfileElement element;
        int time;
        double offsetMinutes;
        float speed;
    };
    // Only Monday uses the marked curve 2 and all other days use curve 1 at 50 percent, so picking
    // the wrong day gives 500 and is noticed.
    SpeedProfileElement mondayOnly = Element(1);
    mondayOnly.m_words[1 + static_cast<int>(SpeedProfileWeekDay::Monday)] = 2;
    SpeedProfileElement sundayOnly = Element(1);
    sundayOnly.m_words[1 + static_cast<int>(SpeedProfileWeekDay::Sunday)] = 2;
    // Map curves have slots of 900 seconds. 14 minutes plus 1.5 are 930 seconds, so slot 1 gives
    // 70 percent; 15 minutes less 30 seconds are 870, still slot 0 with 20 percent. A time of -30
    // wraps to Sunday 23:59:30, the last slot with 10 percent. Type 3 has no map curve here and
    // takes its default curve, which is at full speed late in the evening. An offset of 1e300
    // minutes fits no integer of seconds and is treated as zero.
    const Case cases[] = {
        {"Monday 00:00 is day 0", mondayOnly, 0, 0, 200},
        {"Sunday 23:59, last quarter", sundayOnly, kSunday2359, 0, 100},
        {"Sunday 23:59, last default slot", Element(3), kSunday2359, 0, 1000},
        {"1.5 minutes add 90 seconds", mondayOnly, 14 * 60, 1.5, 700},
        {"-0.5 minutes take 30 seconds", mondayOnly, 15 * 60, -0.5, 200},
        {"a share of 100 is the free flow", Element(0), kMonday0800, 0, 1000},
        {"a share of 50 halves it", Element(1), kMonday0800, 0, 500},
        {"seconds before day 0 are Sunday", sundayOnly, -30, 0, 100},
        {"an offset beyond a year counts as none", mondayOnly, 0, 1e300, 200},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(MapReader::SpeedProfileDetail::GetProfiledSpeed(m_cache, m_key, c.element, c.time,
                                                                         minute_t(c.offsetMinutes)),
                        c.speed);
    }
}

TEST_F(SpeedProfileDetailTest, TypesWithoutAMapCurveTakeTheDefaultCurves)
{
    // No curves were loaded under this key, so every type falls through to the default curves.
    const MapReader::SpeedProfileMapKey noCurves{Library::CIso("aut"), 1};
    struct Case
    {
        uint16_t type;
        int time;
        float speed;
    };
    // Default values are thousandths and the free flow is 1000, so the speeds equal the table
    // values. Type 97 still has a curve, while 98 and 0xFFFF have none and give the full free
    // flow.
    const Case cases[] = {
        {0, kMonday0800, 1000},
        {98, kMonday0800, 1000},
        {0xFFFF, kMonday0800, 1000},
        {1, kMonday0800, 924},
        {5, 17 * 3600, 810},
        {97, kMonday0800, 393},
        {97, 17 * 3600, 346},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        EXPECT_FLOAT_EQ(MapReader::SpeedProfileDetail::GetProfiledSpeed(m_cache, noCurves, Element(c.type), c.time,
                                                                         minute_t(0)),
                        c.speed);
    }
    // A type past the map's curves takes the default curve of that type.
    EXPECT_FLOAT_EQ(
        MapReader::SpeedProfileDetail::GetProfiledSpeed(m_cache, m_key, Element(5), 17 * 3600, minute_t(0)), 810);
}

// Map "deu" with a speed-profile file of two curves and two elements, read through the map manager.
class SpeedProfileReaderTest : public MorvaTest::MapManagerFixture
{
protected:
    // r − 1 of each element.
    std::vector<int> WriteMap(const MapWriter::SpeedProfileFile& file, uint32_t version = 1)
    {
        MapWriter::MapFolder folder = MorvaTest::CountryMapFolder("deu");
        MapWriter::MapHeader header = MorvaTest::CountryMapHeader("deu");
        // The version written here becomes part of the key under which the cache keeps the curves.
        header.mapVersion = version;
        folder.files.files[MapWriter::EMapFileKind::Level2] = MorvaTest::CountryLevel2File(header);
        const MapWriter::WrittenSpeedProfileFile written = MapWriter::EncodeSpeedProfileFile(file);
        folder.files.files[MapWriter::EMapFileKind::SpeedProfileGraph] =
            MapWriter::MapFileWriter(MapWriter::EMapFileTag::Map1, 4096).SetContent(written.content).Build();
        Write(folder);
        // This cannot be an ASSERT, because that macro returns without a value and the method
        // returns a vector.
        EXPECT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {m_iso}));
        std::vector<int> positions;
        // References in the file count from one, while the reader takes positions counted from
        // zero.
        for (const uint32_t reference : written.references)
            positions.push_back(static_cast<int>(reference) - 1);
        return positions;
    }

    // Curve 0 is flat at 100 and curve 1 flat at the given share. The first element uses curve 1
    // on all days and the second curve 0, so only the first one's speed depends on the argument.
    static MapWriter::SpeedProfileFile TwoCurves(uint8_t secondShare)
    {
        MapWriter::SpeedProfileFile file;
        file.curves = {{11, MapWriter::SpeedProfileShares(100)}, {12, MapWriter::SpeedProfileShares(secondShare)}};
        // The top bit of the first word is not part of the speed: the free flow is read back as
        // 120, not as 32888.
        file.elements = {{0x8000 | 120, {1, 1, 1, 1, 1, 1, 1}}, {80, {0, 0, 0, 0, 0, 0, 0}}};
        return file;
    }

    // The time is fixed because the curves are flat. The element is filled as a side result, which
    // lets tests look at the words that were read.
    float Speed(int position, SpeedProfileElement& element) const
    {
        return MapReader::SpeedProfileReader::GetProfiledSpeed(*m_manager, m_iso, position, kMonday0800, minute_t(0),
                                                               element);
    }

    const Library::CIso m_iso{"deu"};
};

TEST_F(SpeedProfileReaderTest, AnElementOfALoadedMapGivesItsSpeedAndFreeFlow)
{
    const std::vector<int> positions = WriteMap(TwoCurves(25));
    SpeedProfileElement element;
    // 25 percent of the free flow of 120.
    EXPECT_FLOAT_EQ(Speed(positions[0], element), 30);
    EXPECT_EQ(element.GetFreeFlow(), 120);
    EXPECT_EQ(element.GetProfileType(SpeedProfileWeekDay::Saturday), 1);
    EXPECT_FLOAT_EQ(Speed(positions[1], element), 80);
    // Reading has left the curves in the manager's cache, under country and version.
    EXPECT_TRUE(m_manager->GetSpeedProfileCache().IsLoaded({m_iso, 1}));

    // A negative position, the largest int, the place right after the last element and one far
    // beyond it must all end in -1, not in a read outside the table.
    const std::vector<int> unreadable = {-1, 0x7FFFFFFF, positions[1] + 1, 100000};
    for (const int position : unreadable)
    {
        SCOPED_TRACE(position);
        EXPECT_FLOAT_EQ(Speed(position, element), -1.0f);
    }
    // The position is valid in the loaded map, but no map is loaded for this country.
    EXPECT_FLOAT_EQ(MapReader::SpeedProfileReader::GetProfiledSpeed(*m_manager, Library::CIso("aut"), positions[0], 0,
                                                                    minute_t(0), element),
                    -1.0f);
}

// The curves of a map go with the map: a newer version loaded in its place reads its own.
TEST_F(SpeedProfileReaderTest, UnloadingAMapDropsItsCurves)
{
    std::vector<int> positions = WriteMap(TwoCurves(25), 1);
    SpeedProfileElement element;
    EXPECT_FLOAT_EQ(Speed(positions[0], element), 30);
    ASSERT_TRUE(m_manager->UnloadMaps({m_iso}));
    EXPECT_FALSE(m_manager->GetSpeedProfileCache().IsLoaded({m_iso, 1}));

    // 75 percent of 120 is 90. If the curves of version 1 were still in use, the speed would stay
    // at 30.
    positions = WriteMap(TwoCurves(75), 2);
    EXPECT_FLOAT_EQ(Speed(positions[0], element), 90);
}

// A curve table that ends early is no table: the speed is unknown, and nothing is kept that would give full
// speed on every later read.
TEST_F(SpeedProfileReaderTest, ACutCurveTableIsNotCached)
{
    MapWriter::SpeedProfileFile file;
    // The table announces three curves but only one is written.
    file.curveCountOverride = 3;
    file.curves = {{11, MapWriter::SpeedProfileShares(40)}};
    WriteMap(file);
    SpeedProfileElement element;
    // The speed must not fall back to a default curve here: a damaged table is different from a
    // type that has no map curve.
    EXPECT_FLOAT_EQ(Speed(0, element), -1.0f);
    EXPECT_FALSE(m_manager->GetSpeedProfileCache().IsLoaded({m_iso, 1}));
}
}  // namespace
