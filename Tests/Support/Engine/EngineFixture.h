#pragma once

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "MapWriter/Folder/MapFolder.h"
#include "Routing/Source/Routing/Common/MapAccess/RoutingMaps.h"
#include "Search/Source/Search/Module/CSDKSearch.h"
#include "Support/MapFixtures/MapSignalRecorder.h"
#include "Support/Roots/FileLayerFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace MorvaTest
{
// A fresh engine for every test: its context made over a fresh file layer, whose maps storage folder is "maps"
// below the writable root, with the modules the test asks for (none but the maps by default) and a recorder on the
// map manager's signals; the whole engine stopped at the test's end, in the engine's own order.
//
//   class RouteTest : public MorvaTest::EngineFixture
//   {
//   protected:
//       RouteTest() : EngineFixture({.modules = {Context::EModule::Routing}}) {}
//   };
//   TEST_F(RouteTest, ...) { Write(folder); m_manager->LoadMaps({iso}); m_engine->Routing().Compute(...); }
class EngineFixture : public FileLayerFixture
{
protected:
    explicit EngineFixture(Context::EngineOptions options = {.modules = {}}) : m_options(std::move(options)) {}

    void SetUp() override
    {
        FileLayerFixture::SetUp();
        m_engine = std::make_unique<Context::CEngineContext>(m_options);
        m_manager = m_engine->Manager().shared_from_this();
        m_recorder.Connect(m_manager->m_signals);
    }
    void TearDown() override
    {
        m_manager.reset();
        m_engine.reset();
        FileLayerFixture::TearDown();
    }

    // Writes the folder, and its regions, into the maps storage folder, or into the folder of that name below the
    // writable root.
    void Write(const MapWriter::MapFolder& folder, const std::string& storage = "maps") const
    {
        MapWriter::WriteMapFolder(m_roots.Writable(storage), folder);
    }

    MapReader::CSDKMapReader& Facade() const { return m_engine->MapReader(); }
    RouteCompute::RoutingMaps RoutingMaps() const { return m_engine->RoutingMaps(); }
    // The engine's search module and its reverse geocoder: the options must ask for search (or for a module that
    // brings it).
    Search::CSDKSearch& Search() const { return m_engine->Search(); }
    Search::ISDKReverseGeocoder& ReverseGeocoder() const { return *Search().GetReverseGeocoder(); }

    const Context::EngineOptions m_options;
    std::unique_ptr<Context::CEngineContext> m_engine;
    std::shared_ptr<MapReader::MapManagerImpl> m_manager;
    MapSignalRecorder m_recorder;
};
}  // namespace MorvaTest
