#pragma once

// A marker: an image standing with its anchor on a position, and a text beside the image. Anchors and pivots are
// fractions of the image's or the text's size, (0, 0) the top-left corner; with the defaults the text sits right of
// the image, centred on it. Without an image only the text is shown.
//
//   Morva::Map::MapMarker pin({43.7320, 7.4190}, pinImage);
//   pin.anchor = {0.5f, 1.0f};   // the image's bottom centre on the position
//   pin.text.text = "Boulevard Albert 1er";

#include "Core/Map/Objects/MapObject.h"
#include "Core/Map/Objects/StyledText.h"
#include "Core/Values/Color.h"
#include "Core/Values/Image.h"
#include "Core/Values/Point2.h"
#include "Core/Values/Rectangle.h"

#include <memory>

namespace Morva::Map
{
class MapMarker : public MapObject
{
public:
    // Selects the marker operations of the map model.
    struct Tag
    {
    };

    explicit MapMarker(const Position::GeoCoordinates& position) : MapObject(EMapObjectType::Marker, position) {}
    MapMarker(const Position::GeoCoordinates& position, const std::shared_ptr<const Image>& markerImage)
        : MapObject(EMapObjectType::Marker, position), image(markerImage)
    {
    }
    // Every member of the object kept, its type included.
    MapMarker(const MapObject& object, const Color& markerColor) : MapObject(object), color(markerColor) {}
    ~MapMarker() override = default;

    // Kept with the marker; the view draws the image as it is.
    Color color = DefaultMapObjectColor;
    std::shared_ptr<const Image> image;
    // The point of the image that stands on the position.
    Point2<float> anchor{0.0f, 0.0f};
    // Pixels by which the area that picks the marker is smaller than its image, on each side.
    Rectangle<int> clickableInsets;
    StyledText text;
    // Shown only where it does not cover labels placed before it.
    bool imageCollision = false;
    bool textCollision = false;
    // The point of the image the text is placed at, and the point of the text placed there.
    Point2<float> textAnchor{1.0f, 0.5f};
    Point2<float> textPivot{0.0f, 0.5f};
    // Shown between these zoom levels, both ends left out.
    float minZoom = 0.0f;
    float maxZoom = 21.0f;
};
}  // namespace Morva::Map
