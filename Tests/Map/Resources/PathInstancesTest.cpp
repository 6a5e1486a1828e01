#include "Map/Source/Map/Resources/PathInstances.h"

#include "Support/Log/CLogCapture.h"

#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/TMember.h"

#include <gtest/gtest.h>

namespace
{
// A slot index of 12 or more is refused with the message; the slot's values are copied, and the masks follow the
// instance set last.
TEST(PathInstancesTest, SlotsAreFilledByIndex)
{
    CLogCapture log;
    Map::CMultiPathInstance paths;
    Map::CPathInstance motorway;
    motorway.mColor = Library::Point4(0.9f, 0.5f, 0.6f, 1.0f);
    motorway.mMaxDistance = 300.0f;
    motorway.mWidthScales = Library::Point2(2.0f, 3.0f);
    paths.SetPathInstance(motorway, 11);
    EXPECT_EQ(paths.mColor[11], motorway.mColor);
    EXPECT_FLOAT_EQ(paths.mMaxDistance[11], 300.0f);
    EXPECT_EQ(paths.mWidthScales[11], (Library::Point2(2.0f, 3.0f)));
    EXPECT_FLOAT_EQ(paths.mMaxDistance[0], 1.0f);
    EXPECT_EQ(paths.mMasksScales[0], (Library::Point3(5.0f, 5.0f, 5.0f)));

    paths.SetPathInstance(motorway, 12);
    EXPECT_EQ(log.CountContaining("E CMultiPathInstance::SetPathInstance(), index 12 out of bounds [0, 11]"), 1u);
}

// The members of a path's look and of the twelve side by side are known to the reflection under the same names,
// not serialized; the arrays are typed by their element and size.
TEST(PathInstancesTest, TheMembersAreReflectedWithoutTheSerializedFlag)
{
    const struct
    {
        const Root::CClassInfo* info;
        size_t slots;  // of the arrays; 0 for a single value
    } classes[] = {{&Map::CPathInstance::m_ClassInfo, 0}, {&Map::CMultiPathInstance::m_ClassInfo, 12}};
    for (const auto& c : classes)
    {
        SCOPED_TRACE(c.info->GetClassName().GetBuffer());
        for (const char* key : {"color", "border_color", "max_distance", "width_scales", "masks_scales", "mask",
                                "mask_oneway", "mask_closed"})
        {
            const Root::TMember* member = c.info->GetMemberByAlias(key);
            ASSERT_NE(member, nullptr) << key;
            EXPECT_FALSE(member->HasFlag(Root::MfSer)) << key;
        }
        EXPECT_EQ(c.info->GetMemberByAlias("max_distance")->GetTotalArraySize(), c.slots);
    }
}
}  // namespace
