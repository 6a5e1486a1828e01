// The numbers of the drive log as they print.
#include "DriveReplay/DriveLog.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using DriveReplay::CDriveLog;

// Mend: a distance a hair below zero, as the remaining metres at a destination reached, printed "-0.0".
TEST(DriveLogNumbers, AValueThatRoundsToZeroPrintsWithoutASign)
{
    struct Case
    {
        double metres;
        const char* printed;
    };
    for (const Case& c : {Case{0.0, "0.0"}, Case{-0.0, "0.0"}, Case{-1e-9, "0.0"}, Case{-0.04, "0.0"},
                          Case{-0.06, "-0.1"}, Case{-12.34, "-12.3"}, Case{0.04, "0.0"}, Case{1107.26, "1107.3"}})
    {
        SCOPED_TRACE(c.metres);
        EXPECT_EQ(CDriveLog::Metres(c.metres), c.printed);
    }
    EXPECT_EQ(CDriveLog::Seconds(-1e-12), "0.0");
    EXPECT_EQ(CDriveLog::Kmh(-1e-6), "0.0");
    EXPECT_EQ(CDriveLog::Degrees(Library::DOUBLEPOSITION(-1e-5, 4373500.0)), "43.735000,0.000000");
}
}  // namespace
