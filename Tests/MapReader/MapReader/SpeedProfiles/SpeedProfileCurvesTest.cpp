/*
 * Covers the two sources of speed-profile curves: the built-in default curves and the cache that
 * holds the curves read from maps. The cache is filled per map key, country and version, by a
 * loader it calls when that key is not loaded yet; readers then get shared pointers to single
 * curves by index. The tests fix when curves are shared, how long they live after a drop, what a
 * failed load leaves behind, and how a curve is printed.
 */
#include "MapReader/Source/MapReader/SpeedProfiles/SpeedProfileCurvesCache.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/SpeedProfiles/DefaultSpeedCurves.h"
#include "Root/Source/String/CString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace
{
using MapReader::SpeedProfileCurve;
using MapReader::SpeedProfileCurvesCache;
using MapReader::SpeedProfileMapKey;

// A flat curve with the same share in every slot. The map key it is stored under and this curve
// key are different things.
SpeedProfileCurve Curve(uint32_t key, uint8_t share)
{
    SpeedProfileCurve curve(share);
    curve.m_dwKey = key;
    return curve;
}

TEST(SpeedProfileCurvesTest, DefaultCurvesKeepTheirStatedShape)
{
    namespace Defaults = MapReader::DefaultSpeedCurves;
    // The default curves use slots of five minutes, twelve to the hour: 04:30 is 4.5 * 12 = 54,
    // and 21:25 is 21 * 12 + 5 = 257.
    const int at0430 = 54, at0800 = 96, at1700 = 204, at2125 = 257;
    for (int type = 0; type < Defaults::kTypes; ++type)
    {
        SCOPED_TRACE(type);
        for (int slot = 0; slot < Defaults::kSlots; ++slot)
        {
            const uint16_t value = Defaults::Value(type, slot);
            EXPECT_LE(value, 1000);
            // Values are thousandths of the free-flow speed. Type 0 stays at the full 1000 all
            // day, and the other types do so before 04:30 and from 21:25 on.
            if (type == 0 || slot < at0430 || slot >= at2125)
            {
                EXPECT_EQ(value, 1000);
            }
        }
    }
    const auto minimum = [&](int type)
    {
        uint16_t lowest = 1000;
        for (int slot = 0; slot < Defaults::kSlots; ++slot)
            lowest = std::min(lowest, Defaults::Value(type, slot));
        return lowest;
    };
    EXPECT_EQ(Defaults::Value(1, at0800), 924);
    EXPECT_EQ(minimum(1), 902);
    EXPECT_EQ(Defaults::Value(5, at1700), 810);
    EXPECT_EQ(minimum(5), 800);
    EXPECT_EQ(Defaults::Value(97, at0800), 393);
    EXPECT_EQ(Defaults::Value(97, at1700), 346);
    EXPECT_EQ(minimum(97), 346);
    EXPECT_EQ(SpeedProfileCurvesCache::GetDefaultCurveValue(97, at1700), 346);
}

TEST(SpeedProfileCurvesTest, EqualCurvesOfTwoMapsAreStoredOnceAndGoWithTheLastMapThatHoldsThem)
{
    SpeedProfileCurvesCache cache;
    const SpeedProfileMapKey austria{Library::CIso("aut"), 1}, germany{Library::CIso("deu"), 1};
    cache.TryUpdateSpeedProfileCache(austria, [] { return std::vector{Curve(7, 80), Curve(9, 60)}; });
    cache.TryUpdateSpeedProfileCache(germany, [] { return std::vector{Curve(9, 60), Curve(9, 61)}; });

    // Pointers are compared, not contents: the equal curves of both maps must be one object.
    EXPECT_EQ(cache.Get(austria, 1), cache.Get(germany, 0));
    // Both curves have the key 9 but shares of 60 and 61, so the key alone must not make two
    // curves equal.
    EXPECT_NE(cache.Get(germany, 0), cache.Get(germany, 1));
    EXPECT_EQ(cache.Get(germany, 2), nullptr);
    EXPECT_EQ(cache.Get({Library::CIso("deu"), 2}, 0), nullptr);

    // A curve held by a reader outlives the drop of its maps.
    const std::shared_ptr<const SpeedProfileCurve> held = cache.Get(austria, 0);
    // A weak pointer watches the shared curve without keeping it alive. It survives the first drop
    // because Germany still holds it, and it must expire with the second, so the cache itself may
    // not own curves beyond their maps.
    const std::weak_ptr<const SpeedProfileCurve> shared = cache.Get(austria, 1);
    cache.Drop(Library::CIso("aut"));
    EXPECT_FALSE(cache.IsLoaded(austria));
    EXPECT_EQ(held->m_values[0], 80);
    EXPECT_FALSE(shared.expired());
    cache.Drop(Library::CIso("deu"));
    EXPECT_TRUE(shared.expired());
}

TEST(SpeedProfileCurvesTest, ALoadThatThrowsKeepsNothingAndTheNextLoadReadsAgain)
{
    SpeedProfileCurvesCache cache;
    const SpeedProfileMapKey key{Library::CIso("deu"), 3};
    // The loader's exception passes through to the caller.
    EXPECT_THROW(cache.TryUpdateSpeedProfileCache(
                     key, []() -> std::vector<SpeedProfileCurve> { throw Library::CFile::read_error(); }),
                 Library::CFile::read_error);
    EXPECT_FALSE(cache.IsLoaded(key));
    int loads = 0;
    for (int i = 0; i < 2; ++i)
    {
        cache.TryUpdateSpeedProfileCache(key,
                                         [&loads]
                                         {
                                             ++loads;
                                             return std::vector{Curve(1, 90)};
                                         });
    }
    // Of the two calls only the first runs the loader, since the second finds the key loaded. Had
    // the failed load been remembered as done, the count would be 0.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(cache.Get(key, 0)->m_values[95], 90);
    cache.Release();
    EXPECT_FALSE(cache.IsLoaded(key));
}

// Readers take curves while the map is dropped and loaded again: every curve they get is whole (under ASan a curve
// freed under a reader fails the test).
TEST(SpeedProfileCurvesTest, ReadersKeepWholeCurvesWhileTheMapIsDroppedAndLoaded)
{
    SpeedProfileCurvesCache cache;
    const SpeedProfileMapKey key{Library::CIso("deu"), 1};
    const auto load = [] { return std::vector{Curve(1, 30), Curve(2, 60)}; };
    std::atomic<bool> stop{false};
    std::atomic<int> found{0};
    std::vector<std::thread> readers;
    for (int reader = 0; reader < 3; ++reader)
    {
        readers.emplace_back(
            [&]
            {
                while (!stop)
                {
                    // Null is a normal answer here, as the map may be dropped at that moment.
                    if (const std::shared_ptr<const SpeedProfileCurve> curve = cache.Get(key, 1))
                    {
                        // Curve 1 is flat at 60, so its first and last values add up to 120; a
                        // curve that is only partly filled would give another sum.
                        EXPECT_EQ(curve->m_values[0] + curve->m_values[95], 120);
                        ++found;
                    }
                }
            });
    }
    for (int round = 0; round < 2000; ++round)
    {
        cache.TryUpdateSpeedProfileCache(key, load);
        cache.Drop(key.iso);
    }
    stop = true;
    for (std::thread& reader : readers)
        reader.join();
    // The last round ends with a drop, so nothing may be left loaded.
    EXPECT_FALSE(cache.IsLoaded(key));
}

TEST(SpeedProfileCurvesTest, CurvesPrintTheirSharesAndSpeedsOnOneLine)
{
    SpeedProfileCurve curve(50);
    curve.m_values[0] = 33;
    // The text starts with "x" to show that printing appends and does not replace what is there.
    Root::CString shares("x");
    curve.PrintTo(shares);
    Root::CString speeds;
    curve.PrintSpeedTo(speeds, 90);
    std::string expectedShares = "x33 ";
    // Speeds are cut, not rounded: 33 percent of 90 is 29.7 and prints as 29, while 50 percent
    // gives 45.
    std::string expectedSpeeds = "29 ";
    for (int slot = 1; slot < SpeedProfileCurve::kSlots; ++slot)
    {
        expectedShares += "50 ";
        expectedSpeeds += "45 ";
    }
    EXPECT_EQ(std::string(shares.GetBuffer()), expectedShares + "\r\n");
    EXPECT_EQ(std::string(speeds.GetBuffer()), expectedSpeeds + "\r\n");
}
}  // namespace
