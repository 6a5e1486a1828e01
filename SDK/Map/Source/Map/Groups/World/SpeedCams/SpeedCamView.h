#pragma once

#include "Map/Source/Map/Groups/World/Collections/CCollectionAlpha.h"
#include "Map/Source/Map/Groups/World/Collections/CCollectionDraw.h"
#include "Map/Source/Map/Groups/World/SpeedCams/SpeedCamData.h"
#include "Map/Source/Map/Groups/World/SpeedCams/SpeedCamSettings.h"
#include "Map/Source/Map/Utils/Tiles/CVectorPtr.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Math/Point2.h"
#include "Library/Source/Screen/TRect.h"

#include <cstddef>
#include <cstdint>

namespace Map
{
// The label view of one speed camera in one map view: its radar type's glyph, or the application's image of that
// type with its anchor on the camera, placed or not at all, faded in and out, and pickable as the camera's object.
// A camera whose point does not project (behind the view's camera) claims no rectangle and fades out.
//
//   Map::SpeedCamView view(Map::CVectorPtr<Map::SpeedCamData>(records, i), layer.GetSettings(type));
//   if (view.IsDrawable()) collections.AddScreenDraw(&view, Map::ECollectionGroup::SpeedCam, 0);
//
// The record list may grow while the view exists; the settings entry must outlive it. Engine thread only.
class SpeedCamView : public CCollectionDraw
{
public:
    SpeedCamView(CVectorPtr<SpeedCamData> data, const SpeedCamSettings* settings) : m_Data(data), m_pSettings(settings)
    {
    }

    void UpdateAndDraw(C3DMapView& view, CCollectionRegion& region, bool bDraw) override;

    bool IsDrawable() const { return m_pSettings->mSource != SpeedCamSettings::SourceNone; }
    const Library::LONGPOSITION& GetPosition() const { return m_Data->m_SurfacePosition.GetPosition(); }
    const SpeedCamData& GetData() const { return *m_Data; }

    size_t GetSize() const { return sizeof(*this); }

private:
    // The screen rectangle of the camera's image or glyph at the point, and where an image's top-left corner goes.
    Library::TRect<float> CoverAt(const Library::Point2& point, Library::Point2& corner) const;
    void Draw(C3DMapView& view, const Library::Point2& point, const Library::Point2& corner, uint8_t opacity) const;

    CVectorPtr<SpeedCamData> m_Data;
    const SpeedCamSettings* m_pSettings;  // the radar type's entry in the layer's table, not owned
    CCollectionAlpha m_Alpha;
};
}  // namespace Map
