/*
 * Turns a road type's settings and the camera into visibility answers and draw records for one
 * road tile. SetCurrentSettings comes first in a frame: it stores the settings pointer, default
 * masks and land colour that the const methods read afterwards. Those methods look a type up
 * through SettingsOf, whose null result means not visible, no masks and no record. GetTextureMasks
 * serves both the record of a draw and ContinueMultiPath, so types are grouped by the same masks
 * they are drawn with.
 */
#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadTileStyle.h"

#include "Map/Source/Map/Groups/World/Roads/Tiles/RoadTypeStyle.h"
#include "Map/Source/Map/Objects/PathGeometryObject/CPathGeometryObject.h"

#include "Renderer/Source/3D/Resources/CColor.h"
#include "Renderer/Source/Skin/CSkinManager.h"

#include <algorithm>
#include <limits>

namespace Map
{
namespace
{
// The distance function of a type gives kilometres; tile distances compare against metres.
constexpr float kDistanceFactor = 1000.0f;
// The share of its own colour a road keeps at its least width, over the land's colour.
constexpr float kLeastColourShare = 0.4f;

Library::Point4 Faded(const Library::Point4& colour, const Library::Point4& land, float share)
{
    return Library::Point4(land.x + (colour.x - land.x) * share, land.y + (colour.y - land.y) * share,
                           land.z + (colour.z - land.z) * share, colour.w);
}

// Returns a reference to one of its arguments, so both must outlive the use of the result; the
// callers pass members, not temporaries.
const Library::ResPtr<Library::CTexture>& Available(const Library::ResPtr<Library::CTexture>& own,
                                                    const Library::ResPtr<Library::CTexture>& fallback)
{
    return own.Get() != nullptr ? own : fallback;
}

Library::ResPtr<Library::CTexture> SkinTexture(Library::CSkinManager& skins, const char* key)
{
    return Library::ResPtr<Library::CTexture>(skins.Get(Root::CString(key)));
}
}  // namespace

bool RoadMasks::SharedWith(const RoadMasks& other) const
{
    // The comparison is by holder, so two handles match when they refer to the same resource
    // entry, not when their textures merely look alike.
    return mask.GetHolder() == other.mask.GetHolder() && oneway.GetHolder() == other.oneway.GetHolder() &&
           closed.GetHolder() == other.closed.GetHolder();
}

void CRoadTileStyle::SetCurrentSettings(const Settings* settings, Library::CSkinManager& skins)
{
    mRoadSettings = settings;
    mDefaultMasks.mask = SkinTexture(skins, "map/roads/textures/mask_none");
    mDefaultMasks.oneway = SkinTexture(skins, "map/roads/textures/mask_oneway");
    mDefaultMasks.closed = SkinTexture(skins, "map/roads/textures/mask_closed");
    const Library::ResPtr<Library::CColor> land(skins.Get(Root::CString("map/colors/background")));
    // When the skin gives no background colour the previous land colour stays in place, so fading
    // still has a target.
    if (land.Get() != nullptr)
        mLandColour = land->GetFloatVec4(Root::CString());
}

const CRoadSettings* CRoadTileStyle::SettingsOf(size_t pathType) const
{
    // The range test comes before the cast, so an index past RtRailway never becomes an enum
    // value. The pointer returned below points into the layer's map and lasts only as long as that
    // entry.
    if (mRoadSettings == nullptr || pathType > static_cast<size_t>(CRoadType::RtRailway))
        return nullptr;
    const auto found = mRoadSettings->find(static_cast<CRoadType::EType>(pathType));
    return found != mRoadSettings->end() ? &found->second : nullptr;
}

bool CRoadTileStyle::IsTypeVisible(size_t pathType, const RoadStyleCamera& camera) const
{
    const CRoadSettings* settings = SettingsOf(pathType);
    // The width test runs first, so a type too thin at this zoom is rejected before any distance
    // is looked at.
    return settings != nullptr && GetRoadAcross(camera.zoom, *settings) >= kLeastRoadAcross &&
           IsTypeVisibleBase(mLod, camera.groundKm, settings->m_fMaxGroundDistance, mApproxDistance,
                             settings->m_resMaxDistanceByGroundDistance, kDistanceFactor);
}

bool CRoadTileStyle::IsCollectionTypeVisible(const CRoadSettings& settings, const RoadStyleCamera& camera) const
{
    if (mLod.GetValue() != 0)
        return false;
    // Street names reach as far as the type, scaled down by how much lower they stop showing.
    const float factor = settings.m_fMaxGroundDistance > 0.0f
                             ? kDistanceFactor * settings.m_fMaxStreetGroundDistance / settings.m_fMaxGroundDistance
                             : 0.0f;
    // The factor shrinks the type's distance function in proportion: with a street limit of 5 and
    // a type limit of 20 it is 1000 × 5 / 20 = 250, a quarter of the type's own reach. A type
    // limit of zero gives factor 0 instead of a division by zero.
    return IsTypeVisibleBase(mLod, camera.groundKm, settings.m_fMaxStreetGroundDistance, mApproxDistance,
                             settings.m_resMaxDistanceByGroundDistance, factor);
}

bool CRoadTileStyle::IsRoadSignTypeVisible(const CRoadSettings& settings, const RoadStyleCamera& camera) const
{
    // Signs have their own ground limit but use the full distance factor, and unlike street names
    // they are not held to level 0.
    return IsTypeVisibleBase(mLod, camera.groundKm, settings.m_fMaxSignGroundDistance, mApproxDistance,
                             settings.m_resMaxDistanceByGroundDistance, kDistanceFactor);
}

RoadMasks CRoadTileStyle::GetTextureMasks(size_t pathType) const
{
    const CRoadSettings* settings = SettingsOf(pathType);
    if (settings == nullptr)
        return {};
    // Each mask falls back on its own, so a type may mix its own ordinary mask with the skin's
    // one-way and closed ones.
    return {Available(settings->m_resMask, mDefaultMasks.mask),
            Available(settings->m_resMaskOneway, mDefaultMasks.oneway),
            Available(settings->m_resMaskClosed, mDefaultMasks.closed)};
}

bool CRoadTileStyle::FillPathInstanceData(CPathInstance& instance, size_t pathType,
                                          const RoadStyleCamera& camera) const
{
    const CRoadSettings* settings = SettingsOf(pathType);
    if (settings == nullptr)
        return false;
    const CLinearSeqmentsTwoColorsFunction::Colors colors = GetRoadColors(camera.zoom, *settings);
    const float across = GetRoadAcross(camera.zoom, *settings);
    // The share rises linearly from 0.4 at kLeastRoadAcross to 1 at kFadedRoadAcross; halfway
    // between them it is 0.4 + 0.6 × 0.5 = 0.7. The max keeps a still thinner road at 0.4 instead
    // of letting it sink further into the land colour.
    const float share =
        across >= kFadedRoadAcross
            ? 1.0f
            : kLeastColourShare + (1.0f - kLeastColourShare) * std::max(0.0f, across - kLeastRoadAcross) /
                                      (kFadedRoadAcross - kLeastRoadAcross);
    instance.mColor = Faded(colors.m_first, mLandColour, share);
    instance.mBorderColor = Faded(colors.m_second, mLandColour, share);
    // Width and border are scaled to device pixels before they are combined. A width of 6 and a
    // border of 1 make 8 pixels, which at 2 units per pixel is 16 units to divide by the built
    // ribbon width.
    const float width = GetRoadWidth(camera.zoom, *settings) * camera.deviceScale;
    const float border = GetBorderWidth(camera.zoom, *settings) * camera.deviceScale;
    // The ribbon is built mPathGeometryWidth wide; scaled, it and both borders cover width + 2 × border pixels.
    instance.mWidthScales = Library::Point2((width + 2.0f * border) * camera.unitsPerPixel /
                                                CPathGeometryObject::mPathGeometryWidth,
                                            border);
    // Without a distance function the type is bounded by the camera height alone.
    const CLinearFunction* maxDistance = settings->m_resMaxDistanceByGroundDistance.Get();
    instance.mMaxDistance =
        maxDistance != nullptr ? maxDistance->GetValue(camera.groundKm) : std::numeric_limits<float>::max();
    instance.mMasksScales =
        Library::Point3(settings->m_fMaskScale, settings->m_fMaskOnewayScale, settings->m_fMaskClosedScale);
    RoadMasks masks = GetTextureMasks(pathType);
    instance.mMask = std::move(masks.mask);
    instance.mMaskOneway = std::move(masks.oneway);
    instance.mMaskClosed = std::move(masks.closed);
    return true;
}

void CRoadTileStyle::FillMultiPathInstanceData(CMultiPathInstance& instance, const std::vector<size_t>& pathTypes,
                                               const RoadStyleCamera& camera) const
{
    for (const size_t pathType : pathTypes)
    {
        // A fresh instance for each type keeps values of the previous one from leaking into a type
        // without settings, for which the fill below changes nothing.
        CPathInstance one;
        FillPathInstanceData(one, pathType, camera);
        instance.SetPathInstance(one, pathType);
    }
}

bool CRoadTileStyle::ContinueMultiPath(const std::vector<size_t>& pathTypes, size_t nextType) const
{
    // Comparing with the last type is enough when the list was grown through this test, since each
    // earlier type already matched its successor. An empty list accepts any type, and two types
    // without settings match because their masks are all empty.
    return pathTypes.empty() || GetTextureMasks(pathTypes.back()).SharedWith(GetTextureMasks(nextType));
}
}  // namespace Map
