#pragma once

#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"
#include "Map/Source/Map/Groups/World/Traffic/CTrafficLabel.h"
#include "Map/Source/Map/Objects/Icons/CIconDrawer.h"
#include "Map/Source/Map/Objects/Styles/CTrafficConfig.h"

#include "MapReader/Source/MapReader/MapSignals.h"
#include "Renderer/Source/Resources/ResPtr.h"
#include "Traffic/Source/Struct/TrafficTypes.h"

#include "Library/Source/Geo/LongRect.h"
#include "Library/Source/Math/Point2.h"
#include "Library/Source/Screen/TRect.h"
#include "PAL/System/Sigslot.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Library
{
class CColor;
class CEffect;
class CFloatResource;
}  // namespace Library

namespace Map
{
class CCameraPosition;
class CRoadsGroup;

// The traffic overlay: the traffic module's events in view as ribbons beside their roads (effect by jam factor,
// width by road type) and their icons (by event class, coloured by jam factor) placed by the label collections.
// One label per event, kept by the event's id while later fetches still report it; the entries are fetched again
// only when the view leaves the area fetched last, or after the traffic or the maps changed. A camera change asks
// the online traffic service for the area in view.
//
// Everything shows below "map/traffic/max_ground_distance" metres of camera height (20000 when missing), icons below
// "map/traffic/max_ground_distance_icon_high" (15000), close-up icons below "map/traffic/max_ground_distance_icon_low"
// (5000). Made by the view through its class; a view made without traffic draws none. Engine thread only.
class CTrafficGroup : public C3DMapBaseGroup, public sigslot::has_slots<sigslot::multi_threaded_local>
{
    DECLARE_CLASS(Map::CTrafficGroup)

public:
    using Labels = std::unordered_map<uint64_t, std::unique_ptr<CTrafficLabel>>;

    CTrafficGroup();
    ~CTrafficGroup() override;
    CTrafficGroup(const CTrafficGroup&) = delete;
    CTrafficGroup& operator=(const CTrafficGroup&) = delete;

    EProcessingMode GetProcessingMode() const override { return ms_eProcessingMode; }
    void SetProcessingMode(EProcessingMode mode) const override { ms_eProcessingMode = mode; }

    // Reads the skin's resources and connects to the camera, the traffic and the maps.
    void Init() override;
    void Update(float frameTime) override;
    // Disconnects, forgets the area fetched and drops every label.
    void Clear() override;

    void OnCameraPositionChanged(const CCameraPosition& position);
    void OnTrafficChanged();
    void OnMapChanged(const MapReader::MapList& maps);

    // False for an invalid area, else whether the camera is below the overlay's distance.
    bool IsTrafficVisible(const Library::LONGRECT& area) const;
    bool IsIconHighVisible() const;
    bool IsIconLowVisible() const;
    // Whether a road of the label's type would be drawn where the label is.
    bool IsLabelVisible(const CRoadsGroup& roads, CTrafficLabel& label) const;

    // By jam factor: 0 free, 1 light, 3 closed, any other hard.
    PAL::Graphics::COLORREF GetIconColor(Traffic::EJamFactor jam) const;
    const Library::ResPtr<Library::CEffect>& GetEffect(Traffic::EJamFactor jam) const;
    // The configured icon of the class; null for a class without one, or without a configuration.
    const CTrafficIcon* GetTrafficIcon(ETMCTraffic tmc) const;

    // Brings the labels of the area up to date with the traffic module, unless the area fetched last holds it.
    void UpdateTrafficEntries(const Library::LONGRECT& area);
    // A class without an icon draws nothing.
    void DrawIcon(const Library::Point2& screen, Traffic::EJamFactor jam, ETMCTraffic tmc, int32_t alpha);
    // The screen rectangle an icon at the point covers, padding included.
    Library::TRect<float> GetCoverRect(const Library::Point2& screen) const;

    const Labels& GetLabels() const { return m_Labels; }
    const Library::LONGRECT& GetLastArea() const { return m_LastArea; }
    // Entry fetches from the traffic module so far.
    uint32_t GetFetchCount() const { return m_nFetches; }

    static EProcessingMode ms_eProcessingMode;

private:
    void Disconnect();
    void AddLabel(uint64_t key, const Traffic::CTrafficEntry& entry);
    uint32_t DrivingSide(const Library::CIso& iso) const;
    void SetUpIconDrawer();
    float DistanceOf(const Library::ResPtr<Library::CFloatResource>& resource, float fallback) const;
    bool IsBelow(const Library::ResPtr<Library::CFloatResource>& resource, float fallback) const;
    void DrawLabels(const CRoadsGroup& roads, const Library::LONGRECT& area);

    Library::LONGRECT m_LastArea = Library::LONGRECT::Invalid;
    Library::ResPtr<CTrafficConfig> m_Config;
    Library::ResPtr<CIconConfig> m_IconStyle;
    Library::ResPtr<CIconConfig> m_IconStyleHigh;
    Library::ResPtr<Library::CColor> m_ColorFree;
    Library::ResPtr<Library::CColor> m_ColorLight;
    Library::ResPtr<Library::CColor> m_ColorHard;
    Library::ResPtr<Library::CColor> m_ColorClosed;
    CIconDrawer m_IconDrawer;
    Library::ResPtr<Library::CFloatResource> m_MaxGroundDistance;
    Library::ResPtr<Library::CFloatResource> m_MaxGroundDistanceIconLow;
    Library::ResPtr<Library::CFloatResource> m_MaxGroundDistanceIconHigh;
    Library::ResPtr<Library::CEffect> m_EffectFree;
    Library::ResPtr<Library::CEffect> m_EffectLight;
    Library::ResPtr<Library::CEffect> m_EffectHard;
    Library::ResPtr<Library::CEffect> m_EffectClosed;
    Labels m_Labels;
    // Answers of the online service that arrive after the layer went find it expired.
    std::shared_ptr<CTrafficGroup*> m_pAlive;
    uint32_t m_nFetches = 0;
};
}  // namespace Map
