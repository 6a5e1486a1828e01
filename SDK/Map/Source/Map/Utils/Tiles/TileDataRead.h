#pragma once

#include "Map/Source/Map/Utils/Tiles/CachedTileData.h"

#include "Library/Source/Async/Async.h"

#include <exception>
#include <memory>
#include <utility>

namespace Library
{
class IExecutor;
}  // namespace Library

namespace Map
{
// The names of a tile read's three tasks.
struct TileReadNames
{
    const char* read;
    const char* deliver;
    const char* fail;
};

// The background read of a tile object's data (an AsyncReadState) for one load: the load counts as running, read(load)
// runs on the workers and gives the future of the data. On the engine thread the data goes to deliver(load, data)
// when the object the load is for is still in the cache under the load's tile and wants it, the object then holding
// a result (state 2) that waits for it; a failure sets a wanting object back to unread (CountFailedRead: at the
// third failure it counts as read with nothing) and goes to fail(load, error) the first time. The tasks hold the
// load and the cache, never the object.
//
//   Map::StartTileRead<Map::CCity2DObject>(*this, load, blocks, workers, engine, names,
//       [](const City2DLoadContext& load) { return load.tile->GetData(); },
//       [](City2DLoadContext& load, Buildings buildings) { load.buildings = std::move(buildings); },
//       [](const City2DLoadContext& load, std::exception_ptr error) { MORVA_LOG(Error) << ...; });
//
// Called on the engine thread.
template <class OBJECT, class CONTEXT, class CACHE, class READ, class DELIVER, class FAIL>
void StartTileRead(OBJECT& object, const std::shared_ptr<CONTEXT>& load, const CACHE& cache,
                   Library::IExecutor& workers, Library::IExecutor& engine, const TileReadNames& names, READ read,
                   DELIVER deliver, FAIL fail)
{
    object.m_vecRunning.push_back(load);
    Library::Async(names.read, workers,
                   [load, &cache, &engine, names, read, deliver, fail]
                   {
                       read(*load)
                           .Then(
                               names.deliver,
                               [load, &cache, deliver](auto done)
                               {
                                   auto data = done.GetValue();
                                   OBJECT* wanting = WantedTileData<OBJECT>(cache, load->tile->GetId(), load->m_bValid);
                                   if (wanting == nullptr)
                                       return;
                                   deliver(*load, std::move(data));
                                   wanting->m_nState = 2;
                                   wanting->m_vecPending.push_back(load);
                               },
                               engine)
                           .OnFailure(
                               names.fail,
                               [load, &cache, fail](std::exception_ptr error)
                               {
                                   OBJECT* wanting =
                                       WantedTileData<OBJECT>(cache, load->tile->GetId(), load->m_bValid);
                                   if (wanting != nullptr && wanting->CountFailedRead())
                                       fail(*load, error);
                               },
                               engine);
                   });
}
}  // namespace Map
