#pragma once

#include "Library/Source/App/CSettings.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <gtest/gtest.h>

#include <string>

namespace RoutingTest
{
// The settings store initialised over fresh file roots, with the settings file a test writes.
//
//   WriteRoutingSection("<vehicle value=\"Routing::ERouteVehicle::Pedestrian\"/>");
//   const auto settings = Routing::CRoutingSettings::LoadFromSettingsStore();
class RoutingSettingsStore : public testing::Test
{
protected:
    RoutingSettingsStore() { Store().Initialize(Root::CFilePath("sdk")); }
    ~RoutingSettingsStore() override { Store().Deinitialize(); }

    static Library::CSettings& Store() { return Root::CSingleton<Library::CSettings>::ref(); }

    // The section "Routing" holding members, read when the store is next asked.
    void WriteRoutingSection(const std::string& members) const
    {
        m_roots.Folder().WriteFile("bundle/sdk/settings.xml",
                                   "<Root><Routing><object>" + members + "</object></Routing></Root>");
        Store().Deinitialize();
        Store().Initialize(Root::CFilePath("sdk"));
    }

    MorvaTest::ScopedMorvaRoots m_roots;
};
}  // namespace RoutingTest
