#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/InlineExecutor.h"
#include "Root/Source/Containers/IEnumerator.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace MorvaTest
{
// The tiles a map reader query answers with: the query starts on the engine (onEngine) and its answer is taken once
// the engine settled.
//
//   const auto tiles = TilesOfQuery<MapReader::IPoiTile>([&](const auto& work) { OnEngine(work); },
//       [&] { Advance(std::chrono::milliseconds(1)); }, [&] { return View().GetMapReader().GetPois(rect, lod); });
template <class TILE>
std::vector<std::shared_ptr<TILE>>
TilesOfQuery(const std::function<void(const std::function<void()>&)>& onEngine, const std::function<void()>& settle,
             const std::function<Library::CFuture<Root::Enumerator<std::shared_ptr<TILE>>>()>& query)
{
    std::vector<std::shared_ptr<TILE>> tiles;
    std::mutex guard;
    onEngine(
        [&]
        {
            query().Then(
                [&](Library::CFuture<Root::Enumerator<std::shared_ptr<TILE>>> done)
                {
                    const std::lock_guard<std::mutex> lock(guard);
                    auto found = done.GetValue();
                    for (auto tile = found->GetNext(); tile; tile = found->GetNext())
                        tiles.push_back(tile);
                },
                Library::InlineExecutor());
        });
    settle();
    const std::lock_guard<std::mutex> lock(guard);
    return tiles;
}
}  // namespace MorvaTest
