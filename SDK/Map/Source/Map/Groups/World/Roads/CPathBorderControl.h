#pragma once

#include "Renderer/Source/Resources/CResource.h"
#include "Renderer/Source/Resources/Common/ValueInterfaces.h"

#include <cstdint>

// The border of a path ribbon as an effect takes it, one vector (width share of the path 0..1, least pixels, most
// pixels). Every key is required.
//
//   <object name="border" type="CPathBorderControl">
//     <border_width_perc value="25"/><min_border_pix value="1"/><max_border_pix value="4"/>
//   </object>
class CPathBorderControl : public Library::CResource, public Library::IResourceFloatVec3
{
    DECLARE_CLASS(CPathBorderControl)

public:
    int32_t GetSize(EMemTarget target) const override;
    // Whatever the key; the percentage clamped to 0..100 before it becomes a share.
    Library::Point3 GetFloatVec3(const Root::CString& key) const override;

    float mBorderWidthPerc = 25.0f;
    float mMinBorderInPixels = 1.0f;
    float mMaxBorderInPixels = 4.0f;
};
