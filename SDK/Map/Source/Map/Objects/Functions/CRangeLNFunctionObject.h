#pragma once

#include "Renderer/Source/Resources/Common/ValueResources.h"

#include "Library/Source/Math/CRangeLNFunction.h"
#include "Root/Source/String/CString.h"

// A power law between neighbouring points of the map styles (linear in log10 x and log10 y), written as two lists
// of the same order; the outputs are scaled by the square of "out_factor" (1 when 0 or less):
//
//   <object name="scale.icons" type="CRangeLNFunctionObject">
//     <in value="1,10,100"/><out value="1,2,4"/><out_factor value="1"/>
//   </object>
//
// Only the pairs both lists hold count. A list with an entry that is no number, an empty list, a value that is not
// above 0 or inputs that fall fail the load; after loading only the curve remains ("in" and "out" are emptied).
class CRangeLNFunctionObject : public Library::COneParameterFunctionObject
{
    DECLARE_CLASS(CRangeLNFunctionObject)

public:
    bool PostDeserialize() override;
    int32_t GetSize(EMemTarget target) const override;
    // An input that is not a number gives the first output; 0 before a curve was built.
    float GetValue(float parameter) const override;

    Root::CString m_strArrIn;
    Root::CString m_strArrOut;
    float m_fFactorOut = 1.0f;

private:
    Library::CRangeLNFunction m_Curve;
    bool m_bBuilt = false;
};
