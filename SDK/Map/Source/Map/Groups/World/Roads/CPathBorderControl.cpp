/*
 * Packs the three border settings into one vector for an effect and registers them under the names
 * used in resource files.
 */
#include "Map/Source/Map/Groups/World/Roads/CPathBorderControl.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>

int32_t CPathBorderControl::GetSize(EMemTarget target) const
{
    return target == MtMem ? static_cast<int32_t>(sizeof(*this)) : 0;
}

Library::Point3 CPathBorderControl::GetFloatVec3(const Root::CString& /*key*/) const
{
    // A percentage of 25 gives 0.25 and one of 150 gives 1; the two pixel limits pass through
    // unclamped.
    return {std::clamp(mBorderWidthPerc / 100.0f, 0.0f, 1.0f), mMinBorderInPixels, mMaxBorderInPixels};
}

BEGIN_REGISTER_CLASS(CPathBorderControl, Library::CResource)
REGISTER_INTERFACES(Library::IResourceFloatVec3)
REGISTER_MEMBER_ALIAS(mBorderWidthPerc, "border_width_perc", Root::MfSer)
REGISTER_MEMBER_ALIAS(mMinBorderInPixels, "min_border_pix", Root::MfSer)
REGISTER_MEMBER_ALIAS(mMaxBorderInPixels, "max_border_pix", Root::MfSer)
END_REGISTER_CLASS()
