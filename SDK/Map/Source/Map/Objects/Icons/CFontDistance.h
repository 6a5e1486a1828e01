#pragma once

#include "Renderer/Source/Resources/Common/ValueResources.h"
#include "Renderer/Source/Resources/Fonts/CFont.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include <cstdint>

// A font that grows and shrinks with the view: its size is the skin's size times "scale", a style function of the
// current map view's ground distance in kilometres, and the platform font is made again only when that factor
// changes.
//
//   <object name="font.icon" type="CFontDistance">
//     <parent type="Library::CFont"><font_name value="MorvaIcons"/><size value="16"/></parent>
//     <scale value="map/pois/scale.icon"/>
//   </object>
//
// Without a function that loads, without a current map view or with a factor that is no finite number, the font
// keeps its last size.
class CFontDistance : public Library::CFont
{
    DECLARE_CLASS(CFontDistance)

public:
    // Takes the size read as the nominal one; always true.
    bool PostDeserialize() override;
    PAL::Graphics::HFONT__* GetFontInternal() override;
    // The factor last applied; -1 before the first.
    float GetScale() const override { return m_fLastFactor; }

    Library::ResPtr<Library::COneParameterFunctionObject> m_fxScale;

private:
    int32_t m_nBaseSize = -1;
    float m_fLastFactor = -1.0f;
};
