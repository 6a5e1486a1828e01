#pragma once

#include "Map/Source/Map/Groups/World/Roads/CRoadSettings.h"
#include "Map/Source/Map/Groups/World/Roads/CRoadType.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/RoadStyleCamera.h"
#include "Map/Source/Map/Resources/PathInstances.h"

#include "MapReader/Source/MapReader/Lod.h"

#include <cstddef>
#include <map>
#include <vector>

namespace Library
{
class CSkinManager;
}  // namespace Library

namespace Map
{
// The three textures laid along a road type's ribbons: ordinary, one-way and closed roads.
struct RoadMasks
{
    Library::ResPtr<Library::CTexture> mask;
    Library::ResPtr<Library::CTexture> oneway;
    Library::ResPtr<Library::CTexture> closed;

    // The same three resources (two empty handles count as the same).
    bool SharedWith(const RoadMasks& other) const;
};

// How one road tile draws its road types under the road layer's settings and the camera: which types show, which
// labels show, and the instance record of each type's draw. A path type's index is its road type. Every answer is
// computed afresh from the settings and the camera handed in; until the first SetCurrentSettings every type counts
// as without settings, is not drawn and has no masks.
//
//   Map::CRoadTileStyle style(tile.GetLod());
//   style.SetApproxDistance(cellDistance);
//   style.SetCurrentSettings(&layerSettings, skins);
//   if (style.IsTypeVisible(Map::CRoadType::RtLocal, camera)) style.FillPathInstanceData(instance, index, camera);
//
// Engine thread only (style resources load on first use).
class CRoadTileStyle
{
public:
    using Settings = std::map<CRoadType::EType, CRoadSettings>;

    explicit CRoadTileStyle(const MapReader::Lod& lod) : mLod(lod) {}

    // The layer's settings (kept by pointer; they outlive the tile's draw) and the skin's default masks.
    void SetCurrentSettings(const Settings* settings, Library::CSkinManager& skins);
    // The tile's distance from the camera in the layer's units (the visible-area distance × 0.001).
    void SetApproxDistance(float distance) { mApproxDistance = distance; }
    float GetApproxDistance() const { return mApproxDistance; }

    // The settings of a path type, or null.
    const CRoadSettings* SettingsOf(size_t pathType) const;
    bool IsTypeVisible(size_t pathType, const RoadStyleCamera& camera) const;
    // Street names show from level 0 tiles only.
    bool IsCollectionTypeVisible(const CRoadSettings& settings, const RoadStyleCamera& camera) const;
    bool IsRoadSignTypeVisible(const CRoadSettings& settings, const RoadStyleCamera& camera) const;
    // The type's own masks, else the skin's defaults; all empty for a type without settings.
    RoadMasks GetTextureMasks(size_t pathType) const;

    // False, the instance untouched, for a type without settings.
    bool FillPathInstanceData(CPathInstance& instance, size_t pathType, const RoadStyleCamera& camera) const;
    // One entry per listed type, at the type's own index; a type without settings gets the default instance.
    void FillMultiPathInstanceData(CMultiPathInstance& instance, const std::vector<size_t>& pathTypes,
                                   const RoadStyleCamera& camera) const;
    // Types share a draw only when they share all three masks.
    bool ContinueMultiPath(const std::vector<size_t>& pathTypes, size_t nextType) const;

private:
    MapReader::Lod mLod;
    float mApproxDistance = 0.0f;
    const Settings* mRoadSettings = nullptr;
    RoadMasks mDefaultMasks;
    // Thin roads fade towards it; white until the skin gives the map's background.
    Library::Point4 mLandColour{1.0f, 1.0f, 1.0f, 1.0f};
};
}  // namespace Map
