#include "MorvaHost/NavigatePicture.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/LiveHeapBytes.h"
#include "Support/Roots/FileLayerFixture.h"

#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"
#include "Navigation/Source/NavigationImpl/CSDKNavigation.h"
#include "Position/Source/Position/Location/CLocation.h"

#include <gtest/gtest.h>

// __has_feature (clang's) is asked apart: g++ reads a whole #if line, and one it does not know breaks it.
#if defined(__SANITIZE_ADDRESS__)
#define MORVA_COUNTS_ALLOCATIONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORVA_COUNTS_ALLOCATIONS 1
#endif
#endif
#ifdef MORVA_COUNTS_ALLOCATIONS
#include <sanitizer/allocator_interface.h>
#endif

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A long navigate holds its memory level. Over a drive that leaves the route again and again, on the built Monaco
// and the virtual clock, the heap's floor (its least in each five minutes of driving) rises by little per hour of
// driving once the caches and the picture's routes have filled, and the recomputes take no block of a megabyte from
// the heap: blocks that size, taken and freed with each recompute, raise the C library's size for mapping a block
// apart, and those carved from its arenas then leave them fragmented, which made the resident memory of a day's drive
// rise by a megabyte an hour. A drive of 50 minutes here, the whole day of 86,400 fixes with MORVA_LONG_NAVIGATE=day.
namespace
{
constexpr int64_t kWarmUpMs = 20 * 60000;
constexpr int64_t kWindowMs = 5 * 60000;

#ifdef MORVA_COUNTS_ALLOCATIONS
// The heap's blocks counted while the test counts, through the sanitizer's hooks.
constexpr size_t kLargeBlock = size_t{1} << 20;
std::atomic<bool> g_counting{false};
std::atomic<size_t> g_largeBlocks{0};

void OnAllocation(const volatile void*, size_t size)
{
    if (size >= kLargeBlock && g_counting.load(std::memory_order_relaxed))
        g_largeBlocks.fetch_add(1, std::memory_order_relaxed);
}

void OnRelease(const volatile void*) {}
#endif

struct DriveMemory
{
    std::map<int64_t, size_t> floors;  // the least live bytes after a fix, by five minutes of the drive from its start
    size_t fixes = 0;
    size_t recomputes = 0;
    size_t largeBlocks = 0;  // taken from the heap after the warm-up; counted with the address sanitizer only
};

// The rise of the floors of the whole windows after the warm-up, in bytes per hour of driving: the slope of their
// least-squares line.
double RisePerHour(const std::map<int64_t, size_t>& floors, int64_t drivenMs)
{
    std::vector<std::pair<double, double>> points;
    for (const auto& [window, bytes] : floors)
        if (window * kWindowMs >= kWarmUpMs && (window + 1) * kWindowMs <= drivenMs)
            points.emplace_back((static_cast<double>(window) + 0.5) * kWindowMs / 3.6e6, static_cast<double>(bytes));
    double meanHours = 0.0;
    double meanBytes = 0.0;
    for (const auto& [hours, bytes] : points)
    {
        meanHours += hours / static_cast<double>(points.size());
        meanBytes += bytes / static_cast<double>(points.size());
    }
    double covariance = 0.0;
    double variance = 0.0;
    for (const auto& [hours, bytes] : points)
    {
        covariance += (hours - meanHours) * (bytes - meanBytes);
        variance += (hours - meanHours) * (hours - meanHours);
    }
    return variance > 0.0 ? covariance / variance : 0.0;
}

// Up Avenue Princesse Alice (A), navigated to Fontvieille (B), while the vehicle drives to the Rond-Point du Portier
// (C) and back, over and over: off the route, recomputed, off again.
const Library::LONGPOSITION kA(742595, 4373895);
const Library::LONGPOSITION kB(741431, 4372828);
const Library::LONGPOSITION kC(743398, 4374727);

// The drives run on a copy of the built Monaco in the fixture's file roots.
class LongNavigateMemoryTest : public MorvaTest::FileLayerFixture
{
protected:
    // As the host navigates: the voice instructions on.
    DriveMemory Navigate(double seconds)
    {
        DriveReplay::CDriveRun::Options options;
        options.analyzers.push_back(Navigation::ISDKNavigation::ENaviAnalyzer::Instructions);
        DriveReplay::CDriveRun run(options);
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
        const int64_t start = run.Now();
        run.Replay(fixes,
                   [&](const std::vector<std::string>& lines)
                   {
                       for (const std::string& line : lines)
                       {
                           memory.fixes += line.find(" fix ") != std::string::npos;
                           memory.recomputes += line.find(" recompute begin") != std::string::npos;
                       }
                       const int64_t driven = run.Now() - start;
#ifdef MORVA_COUNTS_ALLOCATIONS
                       g_counting = driven >= kWarmUpMs;
#endif
                       const size_t live = MorvaTest::LiveHeapBytes();
                       const auto [floor, added] = memory.floors.emplace(driven / kWindowMs, live);
                       floor->second = std::min(floor->second, live);
                   });
#ifdef MORVA_COUNTS_ALLOCATIONS
        g_counting = false;
        memory.largeBlocks = g_largeBlocks.exchange(0);
#endif
        return memory;
    }
};

TEST_F(LongNavigateMemoryTest, TheHeapsFloorHardlyRisesAndRecomputesTakeNoLargeBlocks)
{
#ifdef MORVA_COUNTS_ALLOCATIONS
    static const bool hooked = __sanitizer_install_malloc_and_free_hooks(OnAllocation, OnRelease) != 0;
    ASSERT_TRUE(hooked);
#endif
    const char* length = std::getenv("MORVA_LONG_NAVIGATE");
    const bool day = length && std::string(length) == "day";
    std::filesystem::copy(MorvaTest::DefaultMapsFolder(), m_roots.Writable("maps"),
                          std::filesystem::copy_options::recursive);
    const int64_t seconds = day ? 86400 : 3000;
    const DriveMemory drive = Navigate(static_cast<double>(seconds));
    ASSERT_GT(drive.recomputes, 60u);
    const double rise = RisePerHour(drive.floors, seconds * 1000);
    std::printf("%s drive: %zu fixes, %zu recomputes, heap floor %.2f MB at 20 minutes, %.2f MB at the end, rising "
                "%.0f kB an hour; %zu blocks of 1 MB or more taken after 20 minutes\n",
                day ? "24-hour" : "50-minute", drive.fixes, drive.recomputes,
                static_cast<double>(drive.floors.at(kWarmUpMs / kWindowMs)) / (1 << 20),
                static_cast<double>(drive.floors.at(seconds * 1000 / kWindowMs - 1)) / (1 << 20), rise / 1024,
                drive.largeBlocks);
    EXPECT_LT(rise, 192.0 * 1024);
    EXPECT_EQ(drive.largeBlocks, 0u);
}
}  // namespace
