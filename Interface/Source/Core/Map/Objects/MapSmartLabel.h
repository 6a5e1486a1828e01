#pragma once

// A speech-bubble label on a map view, for a route or on its own: its text, an icon and the bubble's picture as a
// nine-patch image (none: the view's own bubble). Sizes are in pixels; mirroring lets the bubble flip to find
// free space.
//
//   Morva::Map::MapSmartLabel label(route, {43.7355, 7.4240});
//   label.text.text = "12 min";

#include "Core/Map/Objects/MapObject.h"
#include "Core/Map/Objects/StyledText.h"
#include "Core/Values/Image.h"
#include "Core/Values/Point2.h"
#include "Core/Values/Rectangle.h"

#include <memory>
#include <utility>

namespace Morva::Router
{
class Route;
}  // namespace Morva::Router

namespace Morva::Map
{
class MapSmartLabel : public MapObject
{
public:
    struct Tag
    {
    };

    MapSmartLabel(std::shared_ptr<Router::Route> labelRoute, const Position::GeoCoordinates& position)
        : MapObject(EMapObjectType::SmartLabel, position), route(std::move(labelRoute))
    {
    }
    // Every other member of the object kept; the type is the smart label's.
    MapSmartLabel(const MapObject& object, std::shared_ptr<Router::Route> labelRoute)
        : MapObject(object), route(std::move(labelRoute))
    {
        type = EMapObjectType::SmartLabel;
    }
    ~MapSmartLabel() override = default;

    // An empty text is refused by the view.
    StyledText text;
    std::shared_ptr<const Image> image;
    // The bubble: a nine-patch picture whose one-pixel border marks its fixed and stretching parts.
    std::shared_ptr<const Image> styleImage;
    std::shared_ptr<Router::Route> route;
    // Pixels by which the area that picks the label is smaller than its bubble, on each side.
    Rectangle<int> clickableInsets;
    Point2<float> anchor{0.0f, 0.0f};
    // (0, 0): no such size.
    Point2<int> forcedSize;
    Point2<int> maxImageSize;
    Point2<int> maxTextSize;
    bool horizontalMirroring = false;
    bool verticalMirroring = false;
    // Shown between these zoom levels, both ends left out.
    float minZoom = 0.0f;
    float maxZoom = 21.0f;
};
}  // namespace Morva::Map
