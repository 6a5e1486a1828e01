#pragma once

#include "MorvaHost/RouteSvg.h"

#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Resources/Effects/CEffect.h"
#include "Renderer/Source/3D/Resources/Effects/CEffectManager.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include "Library/Source/Math/Point3.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace MorvaHost
{
// Where a map point lies in the scene the lines are drawn in.
using PlaceOnScene = std::function<Library::Point3(const Library::LONGPOSITION&)>;

// Packed red in the lowest byte, one a kind of road from the main roads (Class0) to the railways.
using RoadColours = std::array<uint32_t, 7>;

// The roads as the engine's line objects, each kind in its colour: railways and minor roads first, so that the main
// roads lie over them, and as many objects of a kind as keep each within the 65535 points that 16-bit indices reach
// (a longer road is left out). Each object has the effect, its bounds and the transformation type; its vertices are
// where place puts the points.
//
//   const auto lines = MorvaHost::RoadLineObjects(roads, colours, [&](const auto& p) { return OnPlane(p, centre); },
//                                                 effect, Renderer::CObject3D::TtCameraOnly);
// The lines' effect, "effect.roads": the vertices' own colours, both faces; its shaders are compiled when first drawn.
Library::CEffectSettings RoadLinesEffectSettings();
Library::ResPtr<Library::CEffect> LoadRoadLinesEffect();

std::vector<std::unique_ptr<Renderer::CGeometryObject>>
RoadLineObjects(const std::vector<PictureRoad>& roads, const RoadColours& colours, const PlaceOnScene& place,
                const Library::ResPtr<Library::CEffect>& effect, Renderer::CObject3D::ETransformationType transform);
}  // namespace MorvaHost
