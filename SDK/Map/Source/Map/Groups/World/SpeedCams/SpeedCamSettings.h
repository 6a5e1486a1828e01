#pragma once

#include "Map/Source/Map/Objects/Styles/RadarType.h"

#include "Library/Source/Math/Point2.h"
#include "Root/Source/String/CStringHashKey.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Library
{
class CImage;
}  // namespace Library

namespace Map
{
class CIconDrawer;

// How the cameras of one radar type are drawn, an entry of the speed-camera layer's table of every type; the camera
// views keep a pointer to their type's entry, so the table is never resized once made.
struct SpeedCamSettings
{
    enum ESource : int32_t
    {
        SourceNone = 0,   // not drawn
        SourceGlyph = 1,  // the style's glyph through the icon drawer
        SourceImage = 2,  // the application's image
    };

    ESource mSource = SourceNone;
    std::shared_ptr<Library::CImage> mImage;
    // The image's point that sits on the camera, as fractions of its width and height.
    Library::Point2 mAnchor{0.0f, 0.0f};
    CIconDrawer* mIconDrawer = nullptr;  // the layer's, not owned
    Root::CStringHashKey mIcon;          // the glyph of the icon font, with the hash the drawer selects it by
    uint32_t mColor = 0;
};

// The application's images of radar types, at most one per type, and the one anchor of all of them (fractions of
// an image's width and height); an image wins over the style's glyph.
struct RadarWarningSettings
{
    std::map<ERadarType, std::shared_ptr<Library::CImage>> mImages;
    Library::Point2 mAnchor{0.5f, 0.5f};
};
}  // namespace Map
