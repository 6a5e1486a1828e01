/*
 * Pins down how a colour converts between bytes, floats, a packed integer and skin text, where the
 * packed and written channel orders are opposite.
 */
#include "Renderer/Source/3D/Resources/CColor.h"

#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/TMember.h"

#include <gtest/gtest.h>

namespace
{
using Library::CColor;
using Library::Point4;

TEST(CColor, ChannelsPackRedLowestAndAlphaHighest)
{
    EXPECT_EQ(CColor().ColorRef(), 0u);
    EXPECT_EQ(CColor().GetFloatVec4(Root::CString()), Point4(0, 0, 0, 0));
    const CColor red(255, 0, 0, 128);
    // Alpha sits in the top byte: 128 * 2^24 + 255 = 2147483903.
    EXPECT_EQ(red.ColorRef(), 2147483903u);
    EXPECT_EQ(red.GetFloatVec4(Root::CString("any")), Point4(1.0f, 0.0f, 0.0f, 128.0f / 255.0f));
    EXPECT_EQ(red.GetFloatVec4(Root::CString()), red.GetFloatVec4(Root::CString("color")));
}

TEST(CColor, FloatsAreTruncatedAndWrapped)
{
    struct Case
    {
        float channel;
        uint8_t byte;
    };
    // Channels are scaled by 255, cut towards zero and reduced modulo 256, not clamped: 1.5 gives
    // 382 - 256 = 126, and -0.1 gives -25 + 256 = 231.
    for (const Case c : {Case{1.0f, 255}, Case{0.5f, 127}, Case{0.25f, 63}, Case{1.5f, 126}, Case{-0.1f, 231},
                         Case{1e30f, 0}})
    {
        const CColor color(Point4(c.channel, 0, 0, 1));
        EXPECT_EQ(color.r(), c.byte) << c.channel;
        EXPECT_EQ(color.a(), 255);
    }
}

TEST(CColor, SkinTextNamesRedFirst)
{
    const Root::TMember* member = CColor::m_ClassInfo.GetMemberByAlias("color");
    ASSERT_NE(member, nullptr);
    CColor color;
    // The text reads red, green, blue, alpha from the left, so 0x11 is red, 17, although ColorRef
    // keeps red in its lowest byte.
    member->StringToBaseType(Root::CString("0x11223344"), &color);
    EXPECT_EQ(color.r(), 17);
    EXPECT_EQ(color.g(), 34);
    EXPECT_EQ(color.b(), 51);
    EXPECT_EQ(color.a(), 68);
    EXPECT_EQ(member->BaseTypeToString(&color, /*hex=*/true), Root::CString("0x11223344"));
    ASSERT_EQ(color.EnumerateFloatVec4InterfacesKeys().size(), 1u);
    EXPECT_EQ(color.GetSize(Library::CResource::MtMem), 56);
}
}  // namespace
