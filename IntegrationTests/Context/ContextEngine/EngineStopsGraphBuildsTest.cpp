// The engine's end while the compact routing graphs of a map are built on its pool: the build reads the maps, so
// the engine stops it before the maps go, and no build reads the map reader after it has gone.
#include "Context/Source/ContextEngine/CEngineContext.h"

#include "MapReader/Source/MapReader/CompactGraph/CompactGraphs.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"

#include "Support/Engine/EngineFixture.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Library/CountryCodes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace
{
class EngineStopsGraphBuildsTest : public MorvaTest::EngineFixture
{
};

TEST_F(EngineStopsGraphBuildsTest, TheEngineEndsWhileAMapsGraphsAreBuilt)
{
    // The file layer reads below its roots only.
    std::filesystem::copy(MorvaTest::DefaultMapsFolder(), m_roots.Writable("maps"),
                          std::filesystem::copy_options::recursive);
    ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {MorvaTest::kMonaco}));
    // The first ask starts the build, and the engine ends (the fixture's end) while it runs: a build that read on
    // would call into the map reader the maps' end destroyed, which the sanitizers report. The pause only lets the
    // pool start the build (the test passes whether it has or not); a Monaco build takes longer.
    EXPECT_FALSE(m_engine->CompactGraphs().Find(MorvaTest::kMonaco));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}
}  // namespace
