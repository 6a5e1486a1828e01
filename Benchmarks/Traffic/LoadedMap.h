#pragma once

#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapWriter/Folder/MapFolder.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <memory>
#include <string>

// A map folder loaded by the map manager over fresh file roots, and the traffic decoders' two pools.
class LoadedMap
{
public:
    LoadedMap(const MapWriter::MapFolder& folder, const std::string& code);
    ~LoadedMap();
    LoadedMap(const LoadedMap&) = delete;
    LoadedMap& operator=(const LoadedMap&) = delete;

    MorvaTest::ScopedMorvaRoots roots;
    const std::shared_ptr<MapReader::MapManagerImpl> manager = MapReader::MapManagerImpl::Create();
    Library::LFThreadPool trafficPool{"Traffic threadpool", 2};
    Library::LFThreadPool commonPool{"Common threadpool", 4};
    bool loaded = false;
};
