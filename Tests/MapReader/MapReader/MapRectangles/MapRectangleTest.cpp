/*
 * Checks the map rectangle as a value, its time zone byte, and how a record is taken from a handle
 * by its id. A handle holds one rectangle together with a set of record slots; a
 * MapRectangleRecord built from it takes over the rectangle and one slot. An id without a matching
 * slot gives an invalid record rather than an exception.
 */
#include "MapReader/Source/MapReader/MapRectangles/MapRectangle.h"

#include <gtest/gtest.h>

namespace
{
MapRectangle Sample()
{
    MapRectangle rect;
    rect.m_iso = Library::CIso("deu");
    rect.m_nIndex = 4;
    rect.m_byTimeZoneFlag = 0xB4;
    rect.m_dwOffset = 1000;
    rect.m_rect = Library::LONGRECT(100, 220, 110, 200);
    rect.m_tileIso = Library::CIso("deu");
    rect.m_nCityNameOffset = -1;
    rect.m_nBuiltUpAreaNameOffset = 7;
    return rect;
}

TEST(MapRectangleTest, EveryFieldTakesPartInEquality)
{
    const MapRectangle base = Sample();
    EXPECT_TRUE(base == Sample());
    // Each function changes one field of a fresh sample, so a field left out of operator== shows
    // up under its own index. A new field needs a value in Sample and an entry here.
    void (*changes[])(MapRectangle&) = {
        [](MapRectangle& r) { r.m_iso = Library::CIso("aut"); },
        [](MapRectangle& r) { r.m_nIndex = 5; },
        [](MapRectangle& r) { r.m_byTimeZoneFlag = 0x34; },
        [](MapRectangle& r) { r.m_dwOffset = 1001; },
        [](MapRectangle& r) { r.m_rect.lTop = 221; },
        [](MapRectangle& r) { r.m_tileIso = Library::CIso(); },
        [](MapRectangle& r) { r.m_nCityNameOffset = 0; },
        [](MapRectangle& r) { r.m_nBuiltUpAreaNameOffset = 0; },
    };
    for (size_t i = 0; i < std::size(changes); ++i)
    {
        SCOPED_TRACE(i);
        MapRectangle changed = Sample();
        changes[i](changed);
        EXPECT_FALSE(changed == base);
    }
}

TEST(MapRectangleTest, TimeZoneByteCountsQuarterHoursFromMinusTwelve)
{
    MapRectangle rect = Sample();
    // 0xB4 is 0x80 plus 52: the top bit is daylight saving, and 52 * 15 - 720 = 60.
    EXPECT_EQ(rect.GetTimeZoneMinutes(), 60);
    EXPECT_TRUE(rect.UsesDaylightSaving());
    for (const auto& [flag, minutes] : {std::pair{48, 0}, {0, -720}, {104, 840}})
    {
        rect.m_byTimeZoneFlag = static_cast<uint8_t>(flag);
        EXPECT_EQ(rect.GetTimeZoneMinutes(), minutes);
        EXPECT_FALSE(rect.UsesDaylightSaving());
    }
}

TEST(MapRectangleTest, RecordTakesOneSlotOfItsHandle)
{
    MapRectangleHandle handle;
    // The cast assigns the rectangle part alone and leaves the handle's slots as they were.
    static_cast<MapRectangle&>(handle) = Sample();
    handle.m_handle.m_records[9] = RECTELEMENT{9, {}, 200, 260};
    // Slot 3 holds a record numbered 7, so asking for 3 must fail although the slot is filled.
    handle.m_handle.m_records[3] = RECTELEMENT{7, {}, 10, 20};
    handle.m_handle.m_iso = Library::CIso("deu");

    const MapRectangleRecord present(handle, 9);
    EXPECT_TRUE(present == Sample());
    EXPECT_TRUE(present.m_record.IsValid());
    EXPECT_EQ(present.m_record.m_dwEnd - present.m_record.m_dwBegin, 60u);
    EXPECT_EQ(present.m_record.m_iso, Library::CIso("deu"));
    for (int id : {3, 50, -1, 128})
    {
        SCOPED_TRACE(id);
        EXPECT_FALSE(MapRectangleRecord(handle, id).m_record.IsValid());
    }
}
}  // namespace
