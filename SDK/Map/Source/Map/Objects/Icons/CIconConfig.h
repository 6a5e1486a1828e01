#pragma once

#include "Renderer/Source/Resources/CResource.h"

#include "Library/Source/Math/Point2.h"
#include "Library/Source/Screen/CScaledSize.h"
#include "PAL/Graphics/LowFonts/CLowFont.h"
#include "Root/Source/String/CString.h"

namespace Map
{
// How a layer draws its icons: a background glyph, a border glyph over it (both in the layer's background font) and
// the icon glyph on top (in its icon font), anchored at "center" as fractions of the measured glyph box (the border
// glyph, else the background one). Glyphs are written as "U+" escapes, colours as "0x" red, green, blue, alpha:
//
//   <object name="icon.config" type="Map::CIconConfig">
//     <background value="U+F111"/><border value="U+F10C"/>
//     <center><x value="0.5"/><y value="0.5"/></center>
//     <icon_offset><x value="0"/><y value="0"/></icon_offset>
//     <background_offset><x value="0"/><y value="0"/></background_offset>
//     <icon_padding><x value="2"/><y value="2"/></icon_padding>            (points)
//     <color_icon value="0xffffffff"/><color_border value="0x3a3a3aff"/>
//     <color_border_mask value="0x5a6e8cff"/>                                (optional)
//   </object>
class CIconConfig : public Library::CResource
{
    DECLARE_CLASS(Map::CIconConfig)

public:
    int32_t GetSize(EMemTarget target) const override;

    Root::CString background;  // empty: no background
    Root::CString border;      // empty: no border
    Library::Point2 center{0.0f, 0.0f};
    Library::Point2 iconOffset{0.0f, 0.0f};        // fractions of the measured glyph in the icon font
    Library::Point2 backgroundOffset{0.0f, 0.0f};  // fractions of the measured glyph in the background font
    Library::CScaledSize iconPadding;              // pixels once loaded
    PAL::Graphics::COLORREF iconColor = 0;
    PAL::Graphics::COLORREF borderMaskColor = 0;  // the background colour the city layer gives its icons
    PAL::Graphics::COLORREF borderColor = 0;
};
}  // namespace Map
