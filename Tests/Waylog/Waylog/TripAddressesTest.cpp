// The addresses of a trip's ends from the reverse geocoder, its one-line form, and the watchdog of a slow answer.
#include "Waylog/Source/Waylog/TripAddresses.h"

#include "Waylog/Support/FakeReverseGeocoder.h"

#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"

#include "Support/Library/VirtualTime.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>

namespace
{
using WaylogTest::PlaceNames;

// Time is virtual here: the fake geocoder answers on the same dispatcher timer that m_time
// advances, so delays of many seconds cost no real waiting.
class TripAddressesTest : public MorvaTest::CVirtualTimeTest
{
protected:
    // The annotation at 7.4246, 43.7384 filled; false when the lookup gave nothing.
    bool Fill(Waylog::Annotation& annotation)
    {
        // The lookup works on a shared copy, which is copied back whatever the future says, so a
        // test can also check the fields left by a lookup that gave false.
        auto filled = std::make_shared<Waylog::Annotation>(annotation);
        Library::CFuture<bool> found = m_addresses.Fill(filled);
        // The 30 s are virtual and lie well past the 10 s at which a slow lookup gives up, so the
        // future should be ready on either outcome.
        EXPECT_TRUE(m_time.RunUntil([&] { return found.IsReady(); }, std::chrono::seconds(30)));
        annotation = *filled;
        return found.GetValue();
    }

    // m_addresses is handed this mutex and the geocoder, so both are declared before it: they are
    // constructed first and destroyed after it.
    std::mutex m_fields;
    WaylogTest::FakeReverseGeocoder m_geocoder{DispatcherTimer()};
    Waylog::TripAddresses m_addresses{m_geocoder, Dispatcher(), DispatcherTimer(),
                                      Library::CThreadPoolManager::CommonThreadPool(), m_fields};
};

TEST_F(TripAddressesTest, TheOneLineAddressJoinsStreetNumbersAndCity)
{
    m_geocoder.m_bStreetOfPosition = false;
    const struct
    {
        const char* name;
        // The order is country, city, street, road number, right house number, left house number,
        // area. The first row shows it: "12" comes before "10" but ends up in numberRight, and the
        // one-line form puts the left number first, "10/12".
        PlaceNames names;
        bool found;
        // Empty parts take their separators with them, so a lone number has no slash. Equal
        // numbers are not merged: 11 and 11 give "11/11".
        const char* formatted;
    } cases[] = {
        {"every text", {"mco", "Town", "Main", "A7", "12", "10", "Monte-Carlo"}, true, "Main 10/12, Town"},
        {"a city alone", {"mco", "Town", "", "", "", "", ""}, true, "Town"},
        {"no house numbers", {"mco", "Town", "Main", "", "", "", ""}, true, "Main, Town"},
        {"one side's number", {"mco", "Town", "Main", "", "", "7", ""}, true, "Main 7, Town"},
        {"numbers without a street", {"mco", "Town", "", "", "11", "11", ""}, true, "11/11, Town"},
        {"an empty country", {"", "Town", "Main", "", "", "", ""}, false, ""},
        {"no country code", {"mc!", "Town", "Main", "", "", "", ""}, false, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_geocoder.m_names = c.names;
        Waylog::Annotation annotation;
        // Coordinates are whole hundred-thousandths of a degree, longitude first: 742460 is 7.4246
        // and 4373840 is 43.7384.
        annotation.position = {742460, 4373840};
        EXPECT_EQ(Fill(annotation), c.found);
        EXPECT_EQ(annotation.formatted, c.formatted);
        // The rows with a bad country still supply "Town", so an empty city shows that a rejected
        // answer is not written in part.
        EXPECT_EQ(annotation.city, c.found ? "Town" : "");
        EXPECT_EQ(annotation.iso.GetText(), std::string(c.found ? "mco" : ""));
        // Of the rows that are found, just the first has an area, so these four checks run for it
        // alone.
        if (c.found && !c.names[Search::BuiltUpArea].IsEmpty())
        {
            EXPECT_EQ(annotation.area, "Monte-Carlo");
            EXPECT_EQ(annotation.roadNumber, "A7");
            EXPECT_EQ(annotation.numberLeft, "10");
            EXPECT_EQ(annotation.numberRight, "12");
        }
    }
}

TEST_F(TripAddressesTest, NoRoadOrNoPositionGivesNoAddress)
{
    m_geocoder.m_bRoad = false;
    Waylog::Annotation annotation;
    annotation.position = {742460, 4373840};
    EXPECT_FALSE(Fill(annotation));
    EXPECT_TRUE(annotation.formatted.IsEmpty());

    Waylog::Annotation nowhere;
    CLogCapture log;
    // Taken after the first lookup, so an unchanged count proves that an annotation without a
    // position never reaches the geocoder.
    const int asked = m_geocoder.m_nAsked;
    // A missing position gives true, unlike a missing road, so true alone does not promise an
    // address; the log line is what tells the two apart.
    EXPECT_TRUE(Fill(nowhere));
    EXPECT_EQ(m_geocoder.m_nAsked, asked);
    EXPECT_EQ(log.CountContaining("Invalid point for reverse geocoding"), 1u);
}

// The watchdog logs once when the answer takes longer than 10 s, and the wait ends there without an address (a trip
// log waiting drops positions); the answer that comes later still fills the annotation.
TEST_F(TripAddressesTest, AnAnswerAfterTenSecondsRaisesTheAlarmAndFillsTheAnnotationLate)
{
    // The delays, in milliseconds, lie on both sides of the 10 s limit. With 10500 the future is
    // ready with false at 10 s, and the answer is still 500 ms away.
    for (const int delay : {9000, 10500})
    {
        SCOPED_TRACE(delay);
        m_geocoder.m_nDelay = delay;
        auto annotation = std::make_shared<Waylog::Annotation>();
        annotation->position = {742460, 4373840};
        CLogCapture log;
        Library::CFuture<bool> found = m_addresses.Fill(annotation);
        ASSERT_TRUE(m_time.RunUntil([&] { return found.IsReady(); }, std::chrono::seconds(30)));
        EXPECT_EQ(found.GetValue(), delay < 10000);
        EXPECT_EQ(log.CountContaining("Alarm! nullptr"), delay > 10000 ? 1u : 0u);
        // One more second takes the slow case from 10 s to 11 s, past its answer at 10.5 s; the
        // fast case was filled before this.
        ASSERT_TRUE(m_time.Advance(std::chrono::seconds(1)));
        // m_addresses was given the same mutex for the annotation's fields, so the late result is
        // read under it.
        const std::lock_guard lock(m_fields);
        EXPECT_EQ(annotation->city, "Monaco");
    }
}
}  // namespace
