#pragma once

#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <chrono>
#include <memory>
#include <stdexcept>

// The built Monaco loaded by a map manager of its own for one benchmark run, without an engine.
//
//   LoadedMonaco monaco;
//   auto tiles = Take(monaco.manager->Facade().GetRoads(box, MapReader::Lod(0), type));
struct LoadedMonaco
{
    LoadedMonaco();
    ~LoadedMonaco();
    LoadedMonaco(const LoadedMonaco&) = delete;
    LoadedMonaco& operator=(const LoadedMonaco&) = delete;

    MorvaTest::ScopedMorvaRoots roots;
    const std::shared_ptr<MapReader::MapManagerImpl> manager = MapReader::MapManagerImpl::Create();
};

// The future's value once it is ready; throws std::runtime_error when it takes over 10 seconds.
template <class T> T Take(Library::CFuture<T> future)
{
    if (future.WaitFor(std::chrono::seconds(10)) != Library::EFutureStatus::Ready)
        throw std::runtime_error("a map read did not answer in time");
    return future.GetValue();
}
