// A map header's date is the day it falls on in the device's time zone, the zones given as POSIX TZ texts.
#include "Core/Debug/MapDateText.h"

#include "PAL/System/CLowTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace
{
// The process's time zone while it lives.
class CScopedTimeZone
{
public:
    explicit CScopedTimeZone(const char* zone)
    {
        if (const char* before = std::getenv("TZ"))
            m_before = before;
        setenv("TZ", zone, /*overwrite=*/1);
        tzset();
    }
    ~CScopedTimeZone()
    {
        if (m_before)
            setenv("TZ", m_before->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    CScopedTimeZone(const CScopedTimeZone&) = delete;
    CScopedTimeZone& operator=(const CScopedTimeZone&) = delete;

private:
    std::optional<std::string> m_before;
};

constexpr const char* kZones[] = {"UTC0", "EST5", "JST-9"};

TEST(MapDateTextTest, TheDayInTheDevicesTimeZone)
{
    struct Case
    {
        std::uint32_t seconds;
        const char* expected[3];  // UTC, New York in winter, Tokyo
    };
    const Case cases[] = {
        {0, {"2001.01.01", "2000.12.31", "2001.01.01"}},
        {542116800, {"2018.03.07", "2018.03.07", "2018.03.07"}},  // 2018-03-07 12:00 UTC
        {542158200, {"2018.03.07", "2018.03.07", "2018.03.08"}},  // 2018-03-07 23:30 UTC
        {0xFFFFFFFF, {"", "", ""}},                               // the header's "no date"
    };
    for (size_t zone = 0; zone < std::size(kZones); ++zone)
    {
        const CScopedTimeZone scoped(kZones[zone]);
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(kZones[zone]) + " " + std::to_string(c.seconds));
            EXPECT_EQ(Morva::Debug::MapDateText(c.seconds), c.expected[zone]);
        }
    }
}

// The map reader makes a header's date at local midnight, so it reads back as the header wrote it in any zone.
TEST(MapDateTextTest, AHeaderDateReadsBackAsWritten)
{
    for (const char* zone : kZones)
    {
        SCOPED_TRACE(zone);
        const CScopedTimeZone scoped(zone);
        std::uint32_t seconds = 0;
        ASSERT_TRUE(CLowTime::TimeConvertTime(seconds, 2016, 3, 1, 0, 0, 0));
        EXPECT_EQ(Morva::Debug::MapDateText(seconds), "2016.03.01");
    }
}
}  // namespace
