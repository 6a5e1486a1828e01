#pragma once

#include "Renderer/Source/Resources/ResPtr.h"

#include <cstdint>
#include <vector>

namespace Library
{
class CEffect;
}  // namespace Library

namespace Map
{
class CPathGeometry;

// One ribbon of the route layer's frame under its draw-order key.
struct RouteDrawCall
{
    uint64_t key;
    CPathGeometry* geometry;
    Library::ResPtr<Library::CEffect> effect;
};

// The route layer's draw calls of a frame: one per ribbon, however many segments share it (the larger key and its
// effect win), then put in draw order.
//
//   calls.Add(route.GetZKey(), ribbon, effect);   // per segment drawn
//   calls.SortByKey();                            // smaller keys drawn first
class RouteDrawCalls
{
public:
    void Clear() { m_Calls.clear(); }
    void Add(uint64_t key, CPathGeometry* geometry, const Library::ResPtr<Library::CEffect>& effect);
    void SortByKey();
    const std::vector<RouteDrawCall>& Get() const { return m_Calls; }

private:
    // Sorted by geometry address until SortByKey.
    std::vector<RouteDrawCall> m_Calls;
};
}  // namespace Map
