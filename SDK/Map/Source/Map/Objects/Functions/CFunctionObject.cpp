/*
 * Evaluates a clamped linear function whose four numbers come from the skin. PostDeserialize turns
 * the definition into start, end and slope; Linear and GetFloatVec4 read only those derived
 * values, so it has to run again after the definition changes. C3DMapFunctionResult can also feed
 * Linear with a quantity of the current map view.
 */
#include "Map/Source/Map/Objects/Functions/CFunctionObject.h"

#include "Map/Source/Map/Views/C3DMapView.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>

bool CFunctionObject::PostDeserialize()
{
    m_fFromY = m_vDefinition.x;
    m_fToY = m_vDefinition.y;
    m_fFromX = m_vDefinition.z;
    const float run = m_vDefinition.w - m_vDefinition.z;
    // For 60 to 0 over 2000 to 200000 the run is 198000 and the slope about -0.0003. The test
    // avoids a division by zero.
    m_fSlope = run != 0.0f ? (m_fToY - m_fFromY) / run : 0.0f;
    return true;
}

int32_t CFunctionObject::GetSize(EMemTarget target) const
{
    return target == MtMem ? static_cast<int32_t>(sizeof(CFunctionObject)) : 0;
}

float CFunctionObject::Linear(float x) const
{
    // The value is clamped rather than x, with min and max ordering the ends so that falling lines
    // work too. In the same example x = 101000 gives 30, and x = 0 gives about 60.6, cut to 60.
    const float value = m_fFromY + (x - m_fFromX) * m_fSlope;
    const float low = std::min(m_fFromY, m_fToY);
    if (value < low)
        return low;
    return std::min(value, std::max(m_fFromY, m_fToY));
}

Library::Point4 CFunctionObject::GetFloatVec4(const Root::CString& /*key*/) const
{
    return Library::Point4(m_fFromY, m_fToY, m_fFromX, m_fSlope);
}

std::vector<Root::CString> CFunctionObject::EnumerateFloatVec4InterfacesKeys() const
{
    return {Root::CString("FunctionObject")};
}

float C3DMapFunctionResult::GetFloat(const Root::CString& /*key*/) const
{
    const C3DMapView* view = C3DMapView::ms_pCurrentView;
    float input = 0.0f;
    switch (m3DMapValue)
    {
    case E3DMapValue::GroundDistance:
        input = view != nullptr ? view->GetFlatCamera().GetGroundDistance() : 0.0f;
        break;
    case E3DMapValue::GroundDistanceInKm:
        input = view != nullptr ? view->GetFlatCamera().GetGroundDistance() * 0.001f : 0.0f;
        break;
    case E3DMapValue::GroundMpp:
        input = view != nullptr ? view->GetCamera().GetGroundMpp() : 0.0f;
        break;
    // An object whose optional "mapvalue" is left out keeps the value 0 and lands here.
    default:
        MORVA_LOG(Error) << "Unknown 3D map value";
        break;
    }
    // An input of 0 still passes through the function, so without a view the result is the
    // function's value at 0.
    return Linear(input);
}

BEGIN_REGISTER_ENUM(E3DMapValue)
ENUM_CONST(GroundDistance)
ENUM_CONST(GroundDistanceInKm)
ENUM_CONST(GroundMpp)
END_REGISTER_ENUM()

BEGIN_REGISTER_CLASS(CFunctionObject, Library::COneParameterFunctionObject)
REGISTER_INTERFACES(Library::IResourceFloatVec4)
REGISTER_MEMBER_ALIAS(m_vDefinition, "definition", Root::MfSer)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(CLinearFunction, CFunctionObject)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(C3DMapFunctionResult, CFunctionObject)
REGISTER_INTERFACES(Library::IResourceFloatVec4, Library::IResourceFloat)
REGISTER_MEMBER_ALIAS(m3DMapValue, "mapvalue", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()
