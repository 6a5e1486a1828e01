#pragma once

#include "Map/Source/Map/Groups/World/MapObjects/CMapObjectBase.h"
#include "Map/Source/Map/MapModel/CMapMarker.h"

#include "Renderer/Source/3D/Objects/Fonts/Collector/TextDrawParams.h"

#include "Library/Source/Math/Point2.h"
#include "Library/Source/Math/Point3.h"
#include "Root/Source/String/CStringHashKey.h"

#include <cstdint>
#include <memory>

namespace Library
{
class CImage;
}  // namespace Library

namespace Map
{
class CClusterObject;

// The drawable of one marker record: the cluster layer it belongs to, its label's text and style (built from the
// record when a change is taken over) with the label's measured size, and where the frame projected it.
class CMarkerObject : public CMapObjectBase<CMapMarker>
{
public:
    explicit CMarkerObject(const CMapObjectConstructorArgs<CMapMarker>& args) : CMapObjectBase(args) {}

    // The label taken from the current record: its text, and its style unless the text is empty; its size is
    // measured again when next drawn.
    void OnChange(const std::shared_ptr<const CMapMarker>& previous) override;

    CClusterObject* m_cluster = nullptr;
    Root::CStringHashKey m_labelText;
    int32_t m_labelSize[2] = {0, 0};
    std::unique_ptr<Renderer::CTextStyleParams> m_labelStyle;
    Library::Point3 m_screenPoint;
};

// The font of a marker label's style: "bold" for style 1, "italic" for 2, "regular" for every other value.
const char* MarkerFontName(int32_t fontStyle);
// The font (of that name, the style's size truncated, hinted) and colours of a label text of the map model.
std::unique_ptr<Renderer::CTextStyleParams> LabelTextStyle(const CMapTextStyle& style);
// The pixel size of an icon's first level; (0, 0) for an image without levels.
Library::Point2 IconSize(const Library::CImage& image);
}  // namespace Map
