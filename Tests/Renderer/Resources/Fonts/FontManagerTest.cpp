/*
 * Checks how fonts are keyed, cached and given their platform font. A key combines name, size and
 * hinting; the manager maps equal keys to one holder, which can lose its font and have it made
 * again. Fonts from a skin differ in that their platform font appears only on first use, and the
 * reported memory size shows when that happens.
 */
#include "Renderer/Skin/SkinFixture.h"

#include "Renderer/Source/Resources/Fonts/CFontManager.h"

#include "Support/Fonts/PrivateFonts.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Library::CFont;
using Library::CFontKey;
using Library::CFontManager;
using Root::CStringHashKey;

TEST(CFontKey, TheHashFoldsTheNameHashAndTheSize)
{
    struct Case
    {
        const char* name;
        int size;
        uint32_t hash;
    };
    // Both hinting values are expected to give the same hash, so hinted and plain fonts of one
    // name and size collide on purpose and only the equality check below separates them.
    for (const Case c : {Case{"regular", 12, 1348322813u}, Case{"bold", 0, 2583759788u}})
    {
        EXPECT_EQ(CFontKey(CStringHashKey(c.name), c.size, true).Hash(), c.hash) << c.name;
        EXPECT_EQ(CFontKey(CStringHashKey(c.name), c.size, false).Hash(), c.hash) << c.name;
    }
    EXPECT_EQ(CFontKey(), CFontKey(CStringHashKey(""), 0, false));
    EXPECT_NE(CFontKey(CStringHashKey("bold"), 12, true), CFontKey(CStringHashKey("bold"), 12, false));
    // The key string is the name followed directly by the size, without the hinting, so it does
    // not identify a font uniquely.
    EXPECT_EQ(Library::CFontLoader(CFontKey(CStringHashKey("bold"), 0, false)).GetKeyStr(), Root::CString("bold0"));
    EXPECT_EQ(Library::CFontLoader(CFontKey(CStringHashKey("regular"), 12, true)).GetKeyStr(),
              Root::CString("regular12"));
}

TEST(CFontManager, FontsAreKeyedByNameSizeAndHinting)
{
    CFontManager manager;
    const auto hinted = manager.FindOrCreate(CFontKey(CStringHashKey("bold"), 12, true));
    const auto plain = manager.FindOrCreate(CFontKey(CStringHashKey("bold"), 12, false));
    EXPECT_FALSE(hinted == plain);
    EXPECT_EQ(manager.GetHoldersNum(), 2);
    // An equal key made anew finds the existing holder, so the count stays at two.
    EXPECT_TRUE(hinted == manager.FindOrCreate(CFontKey(CStringHashKey("bold"), 12, true)));
    ASSERT_NE(hinted.Get(), nullptr);
    EXPECT_NE(hinted.GetHolder()->GetResource(), nullptr);  // made with its platform font
    EXPECT_EQ(hinted->GetSize(Library::CResource::MtMem), 102400);
    EXPECT_EQ(manager.GetSize(Library::CResource::MtMem), 2 * 102400);

    // A key made from the font has no hinting: not the key the manager files it under.
    const CFontKey fromFont(hinted);
    EXPECT_EQ(fromFont.m_Name.GetText(), Root::CString("bold"));
    EXPECT_EQ(fromFont.m_nSize, 12);
    EXPECT_FALSE(fromFont.m_bHinting);
    EXPECT_NE(fromFont, CFontKey(CStringHashKey("bold"), 12, true));
    EXPECT_EQ(CFontKey(Library::ResPtr<CFont>()), CFontKey());

    // An evicted font is made again on the next request.
    manager.ClearAllHolders();
    // Clearing while handles are held empties the holders but keeps them: the handle stays valid
    // and its resource is null. The next request for the key returns the same holder, filled
    // again, so the old handle sees the new font.
    EXPECT_EQ(hinted.GetHolder()->GetResource(), nullptr);
    EXPECT_TRUE(hinted == manager.FindOrCreate(CFontKey(CStringHashKey("bold"), 12, true)));
    EXPECT_NE(hinted.GetHolder()->GetResource(), nullptr);
}

TEST(CFont, ReplacingThePlatformFontKeepsTheHintingMember)
{
    CFont font(Root::CString("italic"), 10, false);
    // InitFont takes no name, so the new platform font keeps "italic". The size follows the call,
    // but the hinting member stays at the constructor's false although true is passed.
    font.InitFont(20, true);
    EXPECT_EQ(font.GetFontSize(), 20);
    EXPECT_FALSE(font.GetFontHinting());
    const char* name = nullptr;
    int size = 0;
    // Asks the platform font itself, which shows that it was really replaced and not just the size
    // member.
    ASSERT_TRUE(CLowFont::FontGetInfo(font.GetFontInternal(), &name, &size));
    EXPECT_STREQ(name, "italic");
    EXPECT_EQ(size, 20);
}

class SkinFontTest : public RendererTest::SkinFixture
{
};

// A skin font has no platform font until it is used; its holder's bytes follow.
TEST_F(SkinFontTest, SkinFontsMakeTheirPlatformFontOnFirstUse)
{
    ASSERT_TRUE(Activate(Names({"default"})));
    const Library::ResPtr<CFont> street(m_skins.Get(Root::CString("fonts/street")));
    ASSERT_NE(street.Get(), nullptr);
    EXPECT_TRUE(street->GetFontHinting());
    // The small size is that of a font without its platform part. It has to be read before
    // GetFontInternal, which makes the platform font and raises both the font's size and the
    // manager's total to 102400.
    EXPECT_EQ(street->GetSize(Library::CResource::MtMem), 4);
    EXPECT_EQ(m_skins.GetSize(Library::CResource::MtMem), 4);
    EXPECT_NE(street->GetFontInternal(), nullptr);
    EXPECT_EQ(street->GetSize(Library::CResource::MtMem), 102400);
    EXPECT_EQ(m_skins.GetSize(Library::CResource::MtMem), 102400);
    EXPECT_EQ(street->GetSize(Library::CResource::MtVideoMem), 0);

    // Requested only after the totals above, which count the street font alone.
    const Library::ResPtr<CFont> sign(m_skins.Get(Root::CString("fonts/sign")));
    ASSERT_NE(sign.Get(), nullptr);
    EXPECT_FALSE(sign->GetFontHinting());
    // Entries lacking a name or a size yield a null pointer, not a font with defaults.
    EXPECT_EQ(Library::ResPtr<CFont>(m_skins.Get(Root::CString("fonts/nameless"))).Get(), nullptr);
    EXPECT_EQ(Library::ResPtr<CFont>(m_skins.Get(Root::CString("fonts/sizeless"))).Get(), nullptr);
}

}  // namespace
