#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadTileStyle.h"

#include "Map/Source/Map/Groups/World/Roads/Tiles/RoadTypeStyle.h"
#include "Map/Source/Map/Objects/PathGeometryObject/CPathGeometryObject.h"

#include "Renderer/Source/Skin/CSkinManager.h"

#include <algorithm>
#include <limits>

namespace Map
{
namespace
{
// The distance function of a type gives kilometres; tile distances compare against metres.
constexpr float kDistanceFactor = 1000.0f;
// A border is never thinner than this many device-independent pixels.
constexpr float kMinBorderPixels = 1.5f;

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
    return mask.GetHolder() == other.mask.GetHolder() && oneway.GetHolder() == other.oneway.GetHolder() &&
           closed.GetHolder() == other.closed.GetHolder();
}

void CRoadTileStyle::SetCurrentSettings(const Settings* settings, Library::CSkinManager& skins)
{
    mRoadSettings = settings;
    mDefaultMasks.mask = SkinTexture(skins, "map/roads/textures/mask_none");
    mDefaultMasks.oneway = SkinTexture(skins, "map/roads/textures/mask_oneway");
    mDefaultMasks.closed = SkinTexture(skins, "map/roads/textures/mask_closed");
}

const CRoadSettings* CRoadTileStyle::SettingsOf(size_t pathType) const
{
    if (mRoadSettings == nullptr || pathType > static_cast<size_t>(CRoadType::RtRailway))
        return nullptr;
    const auto found = mRoadSettings->find(static_cast<CRoadType::EType>(pathType));
    return found != mRoadSettings->end() ? &found->second : nullptr;
}

bool CRoadTileStyle::IsTypeVisible(size_t pathType, const RoadStyleCamera& camera) const
{
    const CRoadSettings* settings = SettingsOf(pathType);
    return settings != nullptr &&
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
    return IsTypeVisibleBase(mLod, camera.groundKm, settings.m_fMaxStreetGroundDistance, mApproxDistance,
                             settings.m_resMaxDistanceByGroundDistance, factor);
}

bool CRoadTileStyle::IsRoadSignTypeVisible(const CRoadSettings& settings, const RoadStyleCamera& camera) const
{
    return IsTypeVisibleBase(mLod, camera.groundKm, settings.m_fMaxSignGroundDistance, mApproxDistance,
                             settings.m_resMaxDistanceByGroundDistance, kDistanceFactor);
}

RoadMasks CRoadTileStyle::GetTextureMasks(size_t pathType) const
{
    const CRoadSettings* settings = SettingsOf(pathType);
    if (settings == nullptr)
        return {};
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
    instance.mColor = colors.m_first;
    instance.mBorderColor = colors.m_second;
    const float width = GetRoadWidth(camera.zoom, *settings) * camera.deviceScale;
    const float border =
        std::max(kMinBorderPixels * camera.deviceScale, GetBorderWidth(camera.zoom, *settings) * camera.deviceScale);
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
        CPathInstance one;
        FillPathInstanceData(one, pathType, camera);
        instance.SetPathInstance(one, pathType);
    }
}

bool CRoadTileStyle::ContinueMultiPath(const std::vector<size_t>& pathTypes, size_t nextType) const
{
    return pathTypes.empty() || GetTextureMasks(pathTypes.back()).SharedWith(GetTextureMasks(nextType));
}
}  // namespace Map
