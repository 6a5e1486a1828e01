/*
 * Checks when the manager hands out a ribbon it already holds and when it lets go of all of them.
 * Keys are taken from prepared inputs, stub ribbons are added under them by hand, and lookups with
 * varied keys show which differences count. A signal from the map side then empties the manager.
 */
#include "Map/Source/Map/Utils/Path/CPathGeometryManager.h"

#include "MapReader/Source/MapReader/MapSignals.h"

#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Root/Source/Base/CSingleton.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Library::LONGPOSITION;
using Map::CPathGeometryManager;

// A stub without geometry: the tests compare only its address and the number held. It reports a
// size for main memory alone.
struct Ribbon : Library::CResource
{
    int32_t GetSize(EMemTarget target) const override { return target == MtMem ? 100 : 0; }
};

// The input is prepared first, so the key is taken with the neighbours beyond both ends filled in.
CPathGeometryKey KeyOf(std::vector<CPathPoint> points, float width)
{
    CPathGeometryInput input(points);
    input.SetWidth(width);
    input.PrepareInput();
    return CPathGeometryKey::Of(input);
}

const std::vector<CPathPoint> kPath{{{0, 0}, 0.0}, {{100, 0}, 11.0}, {{100, 100}, 22.0}};

class CPathGeometryManagerTest : public testing::Test
{
protected:
    // Declared before the manager, which is constructed with it and must be destroyed first.
    MapReader::MapSignals m_maps;
    CPathGeometryManager m_ribbons{m_maps, Root::CSingleton<Library::CThreadPoolManager>::ref()};
};

TEST_F(CPathGeometryManagerTest, InputsThatAgreeOnTheKeyShareOneRibbon)
{
    auto* built = new Ribbon;
    m_ribbons.AddManual(KeyOf(kPath, 1.0f), built, /*bUpdateSizes=*/true);
    std::vector<CPathPoint> otherMiddle = kPath;
    // The ends, the count and even the distance of this point stay the same, so only its position
    // can tell the keys apart.
    otherMiddle[1].position = LONGPOSITION(0, 100);
    std::vector<CPathPoint> otherFirstDistance = kPath;
    otherFirstDistance[0].distance = 1.0;
    std::vector<CPathPoint> oneMore = kPath;
    // The new point lies on the straight first leg: the outline is unchanged, yet the count
    // differs.
    oneMore.insert(oneMore.begin() + 1, {{50, 0}, 5.5});
    // Widths are cut down to steps of 0.1: 1.0 and 1.05 both fall in step 10, but 0.95 falls in
    // step 9 although it is just as close.
    const struct
    {
        const char* name;
        CPathGeometryKey key;
        bool shared;
    } cases[] = {
        {"the same", KeyOf(kPath, 1.0f), true},
        {"width 1.05, the same step of 0.1", KeyOf(kPath, 1.05f), true},
        {"width 0.95, within 10 % but a step lower", KeyOf(kPath, 0.95f), false},
        {"width 1.2", KeyOf(kPath, 1.2f), false},
        {"another point between the ends", KeyOf(otherMiddle, 1.0f), false},
        {"the first point at another distance", KeyOf(otherFirstDistance, 1.0f), false},
        {"one point more", KeyOf(oneMore, 1.0f), false},
        {"width not a number", KeyOf(kPath, std::nanf("")), false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(m_ribbons.FindAndTouch(c.key) == built, c.shared);
    }
    CPathGeometryKey globe = KeyOf(kPath, 1.0f);
    // The flag is set on the finished key, so nothing else differs from the stored one.
    globe.onGlobe = true;
    EXPECT_EQ(m_ribbons.FindAndTouch(globe), nullptr);
    CPathGeometryKey corners = KeyOf(kPath, 1.0f);
    corners.perpendicularCorners = true;
    EXPECT_EQ(m_ribbons.FindAndTouch(corners), nullptr);
}

TEST_F(CPathGeometryManagerTest, MapsLoadedOrReleasedDropEveryRibbon)
{
    m_ribbons.AddManual(KeyOf(kPath, 1.0f), new Ribbon, /*bUpdateSizes=*/true);
    m_ribbons.AddManual(KeyOf(kPath, 3.0f), new Ribbon, /*bUpdateSizes=*/true);
    EXPECT_EQ(m_ribbons.GetHoldersNum(), 2);
    // The release of one map is enough, whether or not a path crosses it, and the ribbons are gone
    // as soon as emit returns.
    m_maps.MapsDidRelease.emit({{Library::CIso("mco"), false}});
    EXPECT_EQ(m_ribbons.GetHoldersNum(), 0);
    EXPECT_EQ(m_ribbons.FindAndTouch(KeyOf(kPath, 1.0f)), nullptr);
}
}  // namespace
