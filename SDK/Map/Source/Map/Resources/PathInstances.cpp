/*
 * Packs the looks of several path kinds into parallel arrays and registers the line and path look
 * classes with the reflection. A fresh CMultiPathInstance holds a default CPathInstance in each
 * slot; SetPathInstance then overwrites one slot at a time. Colours, distances and scales are kept
 * per slot, while the three masks are shared by the whole object.
 */
#include "Map/Source/Map/Resources/PathInstances.h"

#include "Renderer/Source/Resources/ResPtrSerializer.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>

namespace Map
{
CMultiPathInstance::CMultiPathInstance()
{
    // The slot defaults are read from a real CPathInstance, so a changed default there reaches the
    // twelve slots without an edit here.
    const CPathInstance defaults;
    std::fill(std::begin(mColor), std::end(mColor), defaults.mColor);
    std::fill(std::begin(mBorderColor), std::end(mBorderColor), defaults.mBorderColor);
    std::fill(std::begin(mMaxDistance), std::end(mMaxDistance), defaults.mMaxDistance);
    std::fill(std::begin(mWidthScales), std::end(mWidthScales), defaults.mWidthScales);
    std::fill(std::begin(mMasksScales), std::end(mMasksScales), defaults.mMasksScales);
}

void CMultiPathInstance::SetPathInstance(const CPathInstance& instance, size_t index)
{
    // The index is unsigned, so a negative number converted to size_t is huge and is refused here
    // too.
    if (index >= kSlotCount)
    {
        MORVA_LOG(Error) << "CMultiPathInstance::SetPathInstance(), index " << index << " out of bounds [0, "
                         << kSlotCount - 1 << "]";
        return;
    }
    mColor[index] = instance.mColor;
    mBorderColor[index] = instance.mBorderColor;
    mMaxDistance[index] = instance.mMaxDistance;
    mWidthScales[index] = instance.mWidthScales;
    mMasksScales[index] = instance.mMasksScales;
    // The masks have no slot: after slot 0 and then slot 5 are set, the masks of slot 5 apply to
    // both. An instance with empty masks set last clears them for all slots.
    mMask = instance.mMask;
    mMaskOneway = instance.mMaskOneway;
    mMaskClosed = instance.mMaskClosed;
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CLineInstance, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_widthScale, "width_scale", 0)
REGISTER_MEMBER_ALIAS(m_color, "color", 0)
END_REGISTER_CLASS()

// A path's look and the twelve side by side name their members alike.
#define REGISTER_PATH_LOOK_MEMBERS()                                                                                   \
    REGISTER_MEMBER_ALIAS(mColor, "color", 0)                                                                          \
    REGISTER_MEMBER_ALIAS(mBorderColor, "border_color", 0)                                                             \
    REGISTER_MEMBER_ALIAS(mMaxDistance, "max_distance", 0)                                                             \
    REGISTER_MEMBER_ALIAS(mWidthScales, "width_scales", 0)                                                             \
    REGISTER_MEMBER_ALIAS(mMasksScales, "masks_scales", 0)                                                             \
    REGISTER_MEMBER_ALIAS(mMask, "mask", 0)                                                                            \
    REGISTER_MEMBER_ALIAS(mMaskOneway, "mask_oneway", 0)                                                               \
    REGISTER_MEMBER_ALIAS(mMaskClosed, "mask_closed", 0)

BEGIN_REGISTER_CLASS(Map::CPathInstance, Root::CBaseObject)
REGISTER_PATH_LOOK_MEMBERS()
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Map::CMultiPathInstance, Root::CBaseObject)
REGISTER_PATH_LOOK_MEMBERS()
END_REGISTER_CLASS()
