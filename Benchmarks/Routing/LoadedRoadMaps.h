#pragma once

#include "Library/Source/Threading/CThreadPoolManager.h"
#include "MapBuilder/Output/MapBuild.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "MapWriter/Folder/MapFolder.h"
#include "Root/Source/FileSystem/Filesystem.h"
#include "Support/Roots/ScopedMorvaRoots.h"
#include "Support/RoutingGraph/DecodedRoadGraph.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace RoutingBenchmark
{
// Built maps loaded by the map manager over fresh file roots, with the common pool running (the search for
// connections between maps runs on it), and their level-0 graph decoded once into arrays from every junction of
// the builds. Empty when the maps do not load.
//
//   const LoadedRoadMaps monaco({{"mco", MorvaTest::Monaco().build}});
//   if (monaco.graph.JunctionCount() == 0) ...
class LoadedRoadMaps
{
public:
    using Build = std::pair<std::string, const MapBuilder::MapBuild&>;  // map code, its build

    explicit LoadedRoadMaps(const std::vector<Build>& builds)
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
        m_manager->Initialize();
        Library::CThreadPoolManager::Initialize();
        if (m_manager->LoadOfflineMaps(Root::CFilePath("maps"), codes))
            graph = MorvaTest::RoutingGraph::DecodeLevel0(Reader(), seeds);
    }
    LoadedRoadMaps(const LoadedRoadMaps&) = delete;
    LoadedRoadMaps& operator=(const LoadedRoadMaps&) = delete;
    ~LoadedRoadMaps()
    {
        m_manager->Deinitialize();
        Library::Filesystem::FileInitialize("", "");
    }

    // The facade exists while the manager is initialised.
    static MapReader::CSDKMapReader& Reader() { return *MapReader::CSDKMapReader::SharedPrivateInstance(); }

private:
    MorvaTest::ScopedMorvaRoots m_roots;
    const std::shared_ptr<MapReader::MapManagerImpl> m_manager = MapReader::MapManagerImpl::SharedPrivateInstance();

public:
    MorvaTest::RoutingGraph::DecodedRoadGraph graph;
};
}  // namespace RoutingBenchmark
