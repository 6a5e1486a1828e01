#pragma once

#include "Renderer/Source/3D/Objects/Fonts/CTextStyle.h"
#include "Renderer/Source/Resources/CResource.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include "Library/Source/Screen/CScaledSize.h"

#include <cstdint>

namespace Map
{
// The house-number style, the skin object "map/addresspoints/config": the text style of the numbers and the margin
// (points, pixels once loaded) added on each side of a number's box, centred on its address point, when it is tested
// against the labels already placed.
//
//   <object name="config" type="Map::CAddressPointConfig">
//     <text_style value="map/textstyles/housenumber"/><text_padding><x value="2"/><y value="1"/></text_padding>
//   </object>
class CAddressPointConfig : public Library::CResource
{
    DECLARE_CLASS(Map::CAddressPointConfig)

public:
    int32_t GetSize(EMemTarget target) const override;

    const Library::ResPtr<Library::CTextStyle>& GetTextStyle() const { return mResTextStyle; }
    const Library::CScaledSize& GetTextPadding() const { return mTextPadding; }

    Library::ResPtr<Library::CTextStyle> mResTextStyle;
    Library::CScaledSize mTextPadding;
};
}  // namespace Map
