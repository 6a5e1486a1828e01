// The Objective-C map loader over the public one and the build's content on a loopback content server: a country in
// regions with its regions' values, the streamed maps' cache cleared without touching the offline maps, and the
// required world map taken by an install after a restart.
#import "ObjC/MapLoader/MVMapLoader.h"

#include "Core/Private/PermanentSignals.h"
#include "Interface/ObjC/MapLoader/MapLoaderContent.h"
#include "Support/ObjC/ObjCTest.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
class MVMapLoaderContentTest : public MorvaTest::ObjCTest
{
protected:
    void TearDown() override
    {
        // As the framework's stop does: the receivers of installations go, and the map loader they hold.
        Morva::PermanentSignals::Clear();
        [m_loader release];
        ObjCTest::TearDown();
    }
    void NewLoader()
    {
        [m_loader release];
        m_loader = [[MVMapLoader alloc] initSingleton];
    }
    MVMapLoaderMapPackage* Public(const std::shared_ptr<Morva::MapLoader::MapPackage>& package)
    {
        return [m_loader mapPackageFromSdkPackage:package];
    }

    InterfaceTest::CMapLoaderContent m_content;
    MVMapLoader* m_loader = [[MVMapLoader alloc] initSingleton];
};

// Germany's maps are its two regions': the country drives on the right, and clearing the streamed maps' cache leaves
// the region the application unloaded unloaded and the other loaded.
TEST_F(MVMapLoaderContentTest, ACountryInRegionsAndTheStreamedMapsCacheCleared)
{
    const std::shared_ptr<Morva::MapLoader::MapPackage> germany = m_content.Listed("europe", "deu");
    ASSERT_TRUE(germany);
    ASSERT_EQ(germany->subregions.size(), 2u);
    m_content.Install(germany);
    MVMapLoaderMapPackage* const west = Public(germany->subregions[0]);
    MVMapLoaderMapPackage* const east = Public(germany->subregions[1]);
    [m_loader loadMapPackages:[NSArray arrayWithObject:Public(germany)]];
    ASSERT_TRUE(RunMainQueueUntil(
        [&]
        {
            return [west status] == MVMapLoaderMapPackageStatusLoaded &&
                   [east status] == MVMapLoaderMapPackageStatusLoaded;
        }));
    EXPECT_EQ([[m_loader getMapInfo:@"DE"] drivingSide], MVDrivingSideRight);

    [m_loader unloadMapPackages:[NSArray arrayWithObject:west]];
    m_content.Settle();
    ASSERT_EQ([west status], MVMapLoaderMapPackageStatusUnloaded);
    [m_loader clearOnlineMapsCache];
    m_content.Settle();
    EXPECT_EQ([west status], MVMapLoaderMapPackageStatusUnloaded);
    EXPECT_EQ([east status], MVMapLoaderMapPackageStatusLoaded);
}

// After a restart, before any list, an install takes the required world map with the package asked for.
TEST_F(MVMapLoaderContentTest, AnInstallAfterARestartTakesTheWorldMap)
{
    const std::shared_ptr<Morva::MapLoader::MapPackage> monaco = m_content.Listed("europe", "mco");
    ASSERT_TRUE(monaco);
    m_content.Restart();
    NewLoader();
    NSDictionary* const installs = [m_loader installMapPackage:Public(monaco)];
    std::vector<std::string> ids;
    NSArray* const tasks = [installs allKeys];
    for (NSUInteger i = 0; i < [tasks count]; ++i)
        ids.push_back(MorvaTest::Text([[installs objectForKey:[tasks objectAtIndex:i]] packageId]));
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"mco", "world"}));
    EXPECT_TRUE(m_content.WaitForInstalls(ids.size()));
}
}  // namespace
