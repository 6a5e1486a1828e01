/*
 * Drives a PositionLogger through the signal it listens to and looks at the file, the counters,
 * the failure text and the captured log. The producer is a plain IPositionSignals whose
 * m_locationUpdated the tests emit by hand, so a fix is handled by the time the checks after the
 * emit run. ScopedMorvaRoots supplies the folders that the relative log paths resolve into and has
 * to exist before the logger. The cases are a working log, a file that opens but refuses writes,
 * and a path that is refused outright.
 */
#include "Position/Source/Logger/PositionLogger.h"

#include "Support/Log/CLogCapture.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include "Root/Source/String/CFilePath.h"

#include "Position/Source/Logger/NmeaSentences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace
{
using Position::CLocation;
using Position::CLocationBundle;

// Takes position units, not degrees: 742460 is 7.4246 degrees. Just m_raw is filled, the location
// the expected lines are made from.
CLocationBundle BundleAt(double longitude, double latitude)
{
    CLocationBundle bundle;
    bundle.m_raw =
        CLocation(Library::DOUBLEPOSITION(longitude, latitude), units::length::meter_t(0.0),
                  units::length::meter_t(4.0), Library::Heading(45.0f), Library::SpeedT<double>(8.0),
                  Library::Timestamp::Runtime_t::FromNumber(5), Library::Timestamp::MorvaUtc_t::FromNumber(600));
    return bundle;
}

TEST(PositionLogger, WritesEveryPublishedFixAndLeavesOutFixesWithoutPosition)
{
    const MorvaTest::ScopedMorvaRoots roots;
    Position::IPositionSignals producer;
    const CLocationBundle first = BundleAt(742460.0, 4373840.0);
    const CLocationBundle second = BundleAt(742470.0, 4373850.0);
    // Made by the same FixLines, so this test settles which fixes are written and in what order,
    // not their format.
    const std::string expected =
        Position::NmeaSentences::FixLines(first.m_raw) + Position::NmeaSentences::FixLines(second.m_raw);
    {
        // Has to be there before the logger opens the file: the comparison with the whole content
        // below shows that an older log is replaced, not continued.
        roots.Folder().WriteFile("data/logs/trace.nmea", "an older log");
        Position::PositionLogger logger("logs/trace.nmea", producer);
        producer.m_locationUpdated.emit(first);
        producer.m_locationUpdated.emit(CLocationBundle());  // no position: not a fix to replay
        producer.m_locationUpdated.emit(BundleAt(742460.0, Library::DOUBLEPOSITION::Invalid.lY));  // nor half of one
        // 9000000 units are 90 degrees, so this latitude is one unit too far.
        producer.m_locationUpdated.emit(BundleAt(742460.0, 9000001.0));                            // beyond the pole
        producer.m_locationUpdated.emit(second);
        EXPECT_EQ(3u, logger.SkippedFixes());
        EXPECT_EQ(2u, logger.WrittenFixes());
        EXPECT_EQ("", logger.Failure());
        // Read while the logger still lives, so the lines must have reached the file without
        // waiting for its destructor.
        EXPECT_EQ(expected, roots.Folder().ReadFile("data/logs/trace.nmea"));
    }
    // The producer outlives the logger. A connection left behind would call into a destroyed
    // object here.
    producer.m_locationUpdated.emit(first);  // disconnected with the logger
    EXPECT_EQ(expected, roots.Folder().ReadFile("data/logs/trace.nmea"));
}

// /dev/full refuses every write as a full disk does.
TEST(PositionLogger, AFailedWriteIsReportedAndEndsTheLog)
{
    const MorvaTest::ScopedMorvaRoots roots;
    ASSERT_TRUE(std::filesystem::exists("/dev/full"));
    // Through the link the log opens normally, so the failure shows at the first write and not in
    // the constructor.
    std::filesystem::create_symlink("/dev/full", roots.Writable("full.nmea"));
    CLogCapture log;
    Position::IPositionSignals producer;
    const Position::PositionLogger logger("full.nmea", producer);
    EXPECT_EQ("", logger.Failure());
    producer.m_locationUpdated.emit(BundleAt(742460.0, 4373840.0));
    producer.m_locationUpdated.emit(BundleAt(742470.0, 4373850.0));
    EXPECT_EQ("a write to the log failed", logger.Failure());
    EXPECT_EQ(0u, logger.WrittenFixes());
    // Two fixes were emitted but one error is logged: after the failed write the second fix is not
    // tried again, and neither counts as written.
    EXPECT_EQ(1u, log.Count("E Unable to write the gps log: a write to the log failed after 0 fixes"));
}

TEST(PositionLogger, AFileThatCannotBeCreatedLeavesItInert)
{
    const MorvaTest::ScopedMorvaRoots roots;
    CLogCapture log;
    Position::IPositionSignals producer;
    // The constructor does not throw on a refused path; the object stays usable, ignores the fix
    // that follows and keeps its reason in Failure.
    const Position::PositionLogger logger("../../outside.nmea", producer);  // no path may leave the roots
    producer.m_locationUpdated.emit(BundleAt(742460.0, 4373840.0));
    EXPECT_EQ(1u, log.Count("E Unable to create gps log file ../../outside.nmea"));
    EXPECT_EQ("the log could not be created", logger.Failure());
}
}  // namespace
