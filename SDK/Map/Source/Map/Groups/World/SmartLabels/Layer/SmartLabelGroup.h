#pragma once

#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"
#include "Map/Source/Map/Groups/World/SmartLabels/Layer/CustomSmartLabel.h"
#include "Map/Source/Map/Groups/World/SmartLabels/Layer/StreetSmartLabel.h"
#include "Map/Source/Map/Objects/Styles/SmartLabelSettings.h"

#include "Renderer/Source/Resources/ResPtr.h"

#include "PAL/System/Sigslot.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Library
{
class CEffect;
}  // namespace Library

namespace Routing
{
class IRoute;
}  // namespace Routing

namespace Map
{
class NinePatchImage;

// The smart label layer of a map view: a bubble with the street's name at each named junction of the route
// navigation follows, shown while the camera follows the vehicle and only for junctions not yet passed, and a bubble
// for each smart label record of the view's map model, made, changed and destroyed as the records come, change and
// go. Every frame each label worth it places itself in the view's label region and the placed bubbles are drawn with
// the skin's "map/smartLabels/effects/street". Street labels take their text style and image anchor from the skin's
// "map/smartLabels/streetLabelSettings"; labels without a background of their own hang on
// "textures/default_smart_label.mftc" of the resources folder.
//
//   {
//       const std::lock_guard lock(model.m_lock);
//       model.AddObjectImpl(label);   // drawn from the view's next frame on
//   }
//
// Made by its map view through the class registry. Engine thread only; the model lock is held only while records
// are taken over and purged.
class SmartLabelGroup : public C3DMapBaseGroup, public sigslot::has_slots<sigslot::multi_threaded_local>
{
    DECLARE_CLASS(Map::SmartLabelGroup)

public:
    SmartLabelGroup() = default;
    ~SmartLabelGroup() override;
    SmartLabelGroup(const SmartLabelGroup&) = delete;
    SmartLabelGroup& operator=(const SmartLabelGroup&) = delete;

    EProcessingMode GetProcessingMode() const override { return ms_eProcessingMode; }
    void SetProcessingMode(EProcessingMode mode) const override { ms_eProcessingMode = mode; }

    // The effect and the street settings from the skin (each refused with an error line when missing or unusable),
    // the default bubble, and the navigated route's signal.
    void Init() override;
    // The frame; the time step is not used.
    void Update(float frameSeconds) override;
    // Every label destroyed; the route whose street labels were made is still remembered.
    void Clear() override;

    // Street labels for the named junctions of a new route; the same one again changes nothing, a null route (the
    // drive ended) drops them.
    void OnRouteUpdated(std::shared_ptr<Routing::IRoute> route);

    const Library::ResPtr<Library::CTextStyle>& GetDefaultTextStyle() const;
    const std::shared_ptr<NinePatchImage>& GetDefaultImage() const { return m_defaultImage; }
    const std::unordered_map<uint64_t, std::unique_ptr<CustomSmartLabel>>& GetCustomLabels() const
    {
        return m_customLabels;
    }
    const std::vector<std::unique_ptr<StreetSmartLabel>>& GetStreetLabels() const { return m_streetLabels; }
    // The labels drawn in the last frame, in drawing order.
    const std::vector<const SmartLabelBase*>& GetDrawnLabels() const { return m_drawn; }

    // The greatest squared distance, in 1e-5 degrees, between a street label's anchor and the camera position.
    static constexpr float kMaxSquaredDistance = 250000.0f;
    static EProcessingMode ms_eProcessingMode;

private:
    // The street settings, or null (with an error line once) when they are missing or unusable.
    const SmartLabelSettings* StreetSettings();
    // Custom labels brought up to date with the model's records, under the model lock; appends the candidates.
    void FollowRecords(std::vector<SmartLabelBase*>& candidates);
    void PurgeRemoved();

    std::unordered_map<uint64_t, std::unique_ptr<CustomSmartLabel>> m_customLabels;
    std::vector<std::unique_ptr<StreetSmartLabel>> m_streetLabels;
    std::shared_ptr<NinePatchImage> m_defaultImage;
    Library::ResPtr<SmartLabelSettings> m_streetSettings;
    Library::ResPtr<Library::CEffect> m_effect;
    std::vector<const SmartLabelBase*> m_drawn;
    uint32_t m_lastRouteId = 0;
    bool m_settingsChecked = false;
    bool m_settingsUsable = false;
};
}  // namespace Map
