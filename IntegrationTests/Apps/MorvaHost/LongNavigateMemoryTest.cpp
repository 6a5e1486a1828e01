#include "MorvaHost/NavigatePicture.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Roots/FileLayerFixture.h"

#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"
#include "Navigation/Source/NavigationImpl/CSDKNavigation.h"
#include "Position/Source/Position/Location/CLocation.h"

#include <gtest/gtest.h>

#include <malloc.h>
// __has_feature (clang's) is asked apart: g++ reads a whole #if line, and one it does not know breaks it.
#if defined(__SANITIZE_ADDRESS__)
#define MORVA_LIVE_BYTES_FROM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORVA_LIVE_BYTES_FROM_ASAN 1
#endif
#endif
#ifdef MORVA_LIVE_BYTES_FROM_ASAN
#include <sanitizer/allocator_interface.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A long navigate holds bounded memory: the drive's lines handed on as they come, the picture keeping what it draws
// (the first route and the last ones), the engine keeping no request or node pool of a recompute that is done. A
// drive that leaves the route again and again, on the built Monaco and the virtual clock: a shortened day here, the
// whole day of 86,400 fixes with MORVA_LONG_NAVIGATE=day.
namespace
{
// The bytes the program holds on the heap now, without what the allocator keeps of freed memory.
size_t LiveBytes()
{
#ifdef MORVA_LIVE_BYTES_FROM_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

struct DriveMemory
{
    size_t atTenMinutes = 0;  // live bytes once the drive is ten minutes on
    size_t peak = 0;          // the most live bytes seen after a fix
    size_t fixes = 0;
    size_t recomputes = 0;
};

// Up Avenue Princesse Alice (A), navigated to Fontvieille (B), while the vehicle drives to the Rond-Point du Portier
// (C) and back, over and over: off the route, recomputed, off again.
const Library::LONGPOSITION kA(742595, 4373895);
const Library::LONGPOSITION kB(741431, 4372828);
const Library::LONGPOSITION kC(743398, 4374727);

// The drives run on a copy of the built Monaco in the fixture's file roots.
class LongNavigateMemoryTest : public MorvaTest::FileLayerFixture
{
protected:
    DriveMemory Navigate(double seconds)
    {
        DriveReplay::CDriveRun run({});
        const MorvaHost::NavigatePicture picture(run.Engine().Navigation());
        const std::shared_ptr<Routing::IRoute> there = run.ComputeRoute({kA, kC});
        const std::shared_ptr<Routing::IRoute> back = run.ComputeRoute({kC, kA});
        const std::shared_ptr<Routing::IRoute> navigated = run.ComputeRoute({kA, kB});
        EXPECT_TRUE(there && back && navigated) << run.Log().Text();
        if (!there || !back || !navigated)
            return {};
        // The legs of the whole drive, a loop at least a minute long each.
        std::vector<DriveReplay::DriveLeg> legs;
        for (double loop = 0; loop < seconds; loop += 60.0)
        {
            legs.push_back({there, std::nullopt});
            legs.push_back({back, std::nullopt});
        }
        DriveReplay::CRouteDriver driver(std::move(legs));
        std::vector<DriveReplay::TimedFix> fixes;
        for (int64_t at = 0; at < static_cast<int64_t>(seconds * 1000); at += 1000)
        {
            const std::optional<Position::CLocation> fix = driver.Drive(at == 0 ? 0.0 : 1.0, nullptr);
            if (!fix)
                break;
            fixes.push_back({at, *fix});
        }
        run.Navigate(navigated);
        DriveMemory memory;
        run.Replay(fixes,
                   [&](const std::vector<std::string>& lines)
                   {
                       for (const std::string& line : lines)
                       {
                           memory.fixes += line.find(" fix ") != std::string::npos;
                           memory.recomputes += line.find(" recompute begin") != std::string::npos;
                       }
                       const size_t live = LiveBytes();
                       memory.peak = std::max(memory.peak, live);
                       if (memory.atTenMinutes == 0 && run.Now() >= 600000)
                           memory.atTenMinutes = live;
                   });
        return memory;
    }
};

TEST_F(LongNavigateMemoryTest, ALongDriveHoldsNoMoreThanTwiceATenMinuteOne)
{
    const char* length = std::getenv("MORVA_LONG_NAVIGATE");
    const bool day = length && std::string(length) == "day";
    std::filesystem::copy(MorvaTest::DefaultMapsFolder(), m_roots.Writable("maps"),
                          std::filesystem::copy_options::recursive);
    const DriveMemory tenMinutes = Navigate(600);
    const DriveMemory longer = Navigate(day ? 86400 : 2400);
    const auto mb = [](size_t bytes) { return static_cast<double>(bytes) / (1 << 20); };
    std::printf("10-minute drive: %zu fixes, %zu recomputes, peak %.1f MB live\n", tenMinutes.fixes,
                tenMinutes.recomputes, mb(tenMinutes.peak));
    std::printf("%s drive: %zu fixes, %zu recomputes, %.1f MB live at 10 minutes, peak %.1f MB\n",
                day ? "24-hour" : "40-minute", longer.fixes, longer.recomputes, mb(longer.atTenMinutes),
                mb(longer.peak));
    ASSERT_GT(tenMinutes.recomputes, 10u);
    ASSERT_GT(longer.recomputes, tenMinutes.recomputes * 3);
    EXPECT_LE(longer.peak, 2 * tenMinutes.peak);
    // From its tenth minute on, a drive grows by little whatever its length.
    EXPECT_LE(longer.peak, longer.atTenMinutes + longer.atTenMinutes / 4);
}
}  // namespace
