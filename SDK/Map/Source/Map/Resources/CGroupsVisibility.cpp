/*
 * Registers the visibility map and its records with the reflection as serialized members and
 * reports the resource's memory size.
 */
#include "Map/Source/Map/Resources/CGroupsVisibility.h"

#include "Root/Source/Base/RTTIRegistration.h"

int32_t CGroupsVisibility::GetSize(EMemTarget target) const
{
    // The map's records lie on the heap and are not counted; other targets get 0.
    return target == MtMem ? static_cast<int32_t>(sizeof(*this)) : 0;
}

BEGIN_REGISTER_CLASS(CGroupsVisibility, Library::CResource)
REGISTER_MEMBER_ALIAS(mVisibilities, "visibility_data", Root::MfSer)
END_REGISTER_CLASS()

BEGIN_REGISTER_POD(CGroupsVisibility::Data)
REGISTER_MEMBER_ALIAS(mMaxDistance, "max_distance", Root::MfSer)
REGISTER_MEMBER_ALIAS(mMaxRadius, "max_radius", Root::MfSer)
END_REGISTER_POD()
