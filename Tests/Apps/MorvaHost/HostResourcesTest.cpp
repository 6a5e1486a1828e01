// The resources the build copies beside the host (Data/resources), read by the engine as the host reads them.
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Truck/CCountriesInfoRepository.h"

#include "Library/Source/App/CSettings.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/String/CFilePath.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
using Routing::CRoutingSettings;

size_t ErrorLines(CLogCapture& log)
{
    const std::vector<std::string> lines = log.Lines();
    return static_cast<size_t>(
        std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line.starts_with("E "); }));
}

class HostResourcesTest : public testing::Test
{
protected:
    HostResourcesTest()
    {
        std::filesystem::copy(MorvaTest::HostResources(), m_roots.Bundle("host"),
                              std::filesystem::copy_options::recursive);
    }
    ~HostResourcesTest() override { Store().Deinitialize(); }

    static Library::CSettings& Store() { return Root::CSingleton<Library::CSettings>::ref(); }

    // The section "Routing" as the settings store writes the record.
    std::string Saved(CRoutingSettings settings) const
    {
        EXPECT_TRUE(Store().Save(Root::CString("Routing"), settings));
        return m_roots.Folder().ReadFile("data/host/settings.xml");
    }

    MorvaTest::ScopedMorvaRoots m_roots;
};

// The shipped section holds every stored member at its built-in fallback value: shipping it changes no stored
// routing setting, it only ends the error that its absence logged.
TEST_F(HostResourcesTest, TheRoutingSettingsLoadAsTheirFallbackValues)
{
    Store().Initialize(Root::CFilePath("nowhere"));
    CRoutingSettings fallback(false);
    {
        CLogCapture log;
        fallback = CRoutingSettings::LoadFromSettingsStore();
        ASSERT_EQ(log.Count("E Unable to deserialize CRoutingSettings"), 1u);
    }
    Store().Deinitialize();
    Store().Initialize(Root::CFilePath("host"));
    CLogCapture log;
    const CRoutingSettings shipped = CRoutingSettings::LoadFromSettingsStore();
    EXPECT_EQ(ErrorLines(log), 0u);
    EXPECT_EQ(shipped.m_eVehicle, Routing::CarBasic);
    EXPECT_EQ(Saved(shipped), Saved(fallback));
}

TEST_F(HostResourcesTest, TheCountryInformationLoadsWhole)
{
    Store().Initialize(Root::CFilePath("host"));
    CLogCapture log;
    RouteCompute::Truck::CCountriesInfoRepository countries(/*withDefaults=*/false);
    EXPECT_TRUE(countries.LoadDefaults());
    EXPECT_EQ(ErrorLines(log), 0u);
    const RouteCompute::Truck::CCountriesInfo monaco = countries.GetInfo(Library::CIso("mco"));
    EXPECT_EQ(monaco.m_mapIso, Library::CIso("mco"));
    EXPECT_GT(monaco.m_truckSpeedLimitHeavyWeight, 0);
    EXPECT_GT(countries.GetInfo(Library::CIso("deu")).m_truckNoTollRoads_Weight, 0);
}
}  // namespace
