#pragma once

#include "Map/Source/Map/MapModel/CMapObject.h"
#include "Map/Source/Map/MapModel/ClickableInsets.h"
#include "Map/Source/Map/MapModel/MapTextStyle.h"

#include "Library/Source/Math/Point2.h"
#include "Library/Source/Screen/CSize.h"

#include <memory>
#include <utility>

namespace Library
{
class CImage;
}

namespace Routing
{
class IRoute;
}

namespace Map
{
class NinePatchImage;

// A speech-bubble label along a route: its text, an icon and a nine-patch background (none: the layer's default
// bubble). Sizes are in pixels; mirroring lets the bubble flip to find free space.
struct MapSmartLabel : CMapObject
{
    struct Tag
    {
    };

    MapSmartLabel() : CMapObject(EMapObjectType::SmartLabel, CMapObject{}) {}
    MapSmartLabel(const CMapObject& base, std::shared_ptr<NinePatchImage> background)
        : CMapObject(EMapObjectType::SmartLabel, base), m_background(std::move(background))
    {
    }
    MapSmartLabel(const CMapObject& base, const std::shared_ptr<Routing::IRoute>& route)
        : CMapObject(EMapObjectType::SmartLabel, base), m_route(route)
    {
    }

    StyledText m_styledText;
    std::shared_ptr<Library::CImage> m_image;
    std::shared_ptr<NinePatchImage> m_background;
    std::shared_ptr<Routing::IRoute> m_route;
    ClickableInsets m_clickableInsets;
    Library::Point2 m_imageAnchor{0.0f, 0.0f};
    Library::CSize m_forcedSize;
    Library::CSize m_maxImageSize;
    // Carried to and from the public interface; drawing does not use it.
    Library::CSize m_maxTextSize;
    bool m_horizontalMirroring = false;
    bool m_verticalMirroring = false;
};
}  // namespace Map
