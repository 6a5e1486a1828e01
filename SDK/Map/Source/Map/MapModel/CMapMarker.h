#pragma once

#include "Map/Source/Map/MapModel/CMapObject.h"
#include "Map/Source/Map/MapModel/ClickableInsets.h"
#include "Map/Source/Map/MapModel/MapTextStyle.h"

#include "Library/Source/Math/Point2.h"

#include <cstdint>
#include <memory>

namespace Library
{
class CImage;
}

namespace Map
{
// A marker: an image placed with its anchor point on the position, and a label attached to the image. Anchors and
// pivots are fractions of the image's or label's size, (0, 0) the top-left corner; with the defaults the label
// sits right of the image, centred on it vertically. Without an image the marker shows only its label.
struct CMapMarker : CMapObject
{
    using Id = int32_t;
    struct Tag
    {
    };

    CMapMarker() : CMapObject(EMapObjectType::Marker, CMapObject{}) {}
    CMapMarker(const CMapObject& base, uint32_t color) : CMapObject(EMapObjectType::Marker, base), m_color(color) {}

    // Carried to and from the public interface; drawing does not use it.
    uint32_t m_color = 0xFF0000FFu;
    Library::Point2 m_imageAnchor{0.0f, 0.0f};
    ClickableInsets m_clickableInsets;
    bool m_imageCollision = false;
    bool m_textCollision = false;
    StyledText m_styledText;
    Library::Point2 m_textAnchor{1.0f, 0.5f};
    Library::Point2 m_textPivot{0.0f, 0.5f};
    std::shared_ptr<Library::CImage> m_image;
};
}  // namespace Map
