/*
 * Resizes a font at the moment it is asked for: GetFontInternal gets a factor from the scale
 * function, makes the font again if the factor is new and then lets the base class return it.
 * PostDeserialize has to run first, as it sets the size that the factors multiply.
 */
#include "Map/Source/Map/Objects/Icons/CFontDistance.h"

#include "Map/Source/Map/Views/C3DMapView.h"

#include "Renderer/Source/Resources/ResPtrSerializer.h"
#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>
#include <cmath>

bool CFontDistance::PostDeserialize()
{
    // Factors multiply this size and not the last one, so they do not build up: 16 with factor 1.5
    // gives 24, and a later factor of 2 gives 32, not 48.
    m_nBaseSize = GetFontSize();
    return true;
}

PAL::Graphics::HFONT__* CFontDistance::GetFontInternal()
{
    const Library::COneParameterFunctionObject* scale = m_fxScale.Get();
    const C3DMapView* view = C3DMapView::ms_pCurrentView;
    if (scale != nullptr && view != nullptr)
    {
        const float factor = scale->GetValue(view->GetFlatCamera().GetGroundDistance() / 1000.0f);
        // A factor that is no finite number keeps the last size; a huge one stops at the largest text area.
        if (std::isfinite(factor) && factor != m_fLastFactor)
        {
            const float size =
                std::clamp(static_cast<float>(m_nBaseSize) * factor, 0.0f, static_cast<float>(CLowFont::kMaxAreaSide));
            // The cast drops the fraction: 16 times 1.3 is 20.8 and gives size 20.
            InitFont(static_cast<int>(size), GetFontHinting());
            m_fLastFactor = factor;
        }
    }
    return Library::CFont::GetFontInternal();
}

BEGIN_REGISTER_CLASS(CFontDistance, Library::CFont)
REGISTER_MEMBER_ALIAS(m_fxScale, "scale", Root::MfSer)
END_REGISTER_CLASS()
