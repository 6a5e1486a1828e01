#pragma once

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "MapBuilder/Output/MapBuild.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "MapWriter/Folder/MapFolder.h"
#include "Root/Source/FileSystem/Filesystem.h"
#include "Routing/Source/Routing/Common/MapAccess/RoutingMaps.h"
#include "Support/Roots/ScopedMorvaRoots.h"
#include "Support/RoutingGraph/DecodedRoadGraph.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace RoutingBenchmark
{
// Built maps loaded over fresh file roots by an engine made through its context, with the modules a benchmark
// names (the pools run, on which the search for connections between maps runs), and their level-0 graph decoded
// once into arrays from every junction of the builds unless the benchmark has it already. Empty when the maps do
// not load.
//
//   const LoadedRoadMaps monaco({{"mco", MorvaTest::Monaco().build}});
//   if (monaco.graph.JunctionCount() == 0) ...
class LoadedRoadMaps
{
public:
    using Build = std::pair<std::string, const MapBuilder::MapBuild&>;  // map code, its build
    enum class ELevel0
    {
        Decoded,
        NotDecoded,
    };

    explicit LoadedRoadMaps(const std::vector<Build>& builds, std::vector<Context::EModule> modules = {},
                            ELevel0 level0 = ELevel0::Decoded)
    {
        Library::Filesystem::FileInitialize("res", "app");
        std::vector<Library::CIso> codes;
        std::vector<MorvaTest::RoutingGraph::Seeds> seeds;
        for (const auto& [code, build] : builds)
        {
            MapWriter::WriteMapFolder(m_roots.Writable("maps"), build.folder);
            codes.emplace_back(code.c_str());
            seeds.push_back({codes.back(), build.junctionOffsets[0]});
        }
        m_engine = std::make_unique<Context::CEngineContext>(Context::EngineOptions{.modules = std::move(modules)});
        m_bLoaded = m_engine->Maps().LoadOfflineMaps(Root::CFilePath("maps"), codes);
        if (m_bLoaded && level0 == ELevel0::Decoded)
            graph = MorvaTest::RoutingGraph::DecodeLevel0(Reader(), seeds);
    }
    LoadedRoadMaps(const LoadedRoadMaps&) = delete;
    LoadedRoadMaps& operator=(const LoadedRoadMaps&) = delete;
    ~LoadedRoadMaps()
    {
        m_engine.reset();
        Library::Filesystem::FileInitialize("", "");
    }

    bool Loaded() const { return m_bLoaded; }
    Context::CEngineContext& Engine() const { return *m_engine; }
    MapReader::CSDKMapReader& Reader() const { return m_engine->MapReader(); }
    RouteCompute::RoutingMaps RoutingMaps() const { return m_engine->RoutingMaps(); }

private:
    MorvaTest::ScopedMorvaRoots m_roots;
    std::unique_ptr<Context::CEngineContext> m_engine;
    bool m_bLoaded = false;

public:
    MorvaTest::RoutingGraph::DecodedRoadGraph graph;
};
}  // namespace RoutingBenchmark
