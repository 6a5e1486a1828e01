/*
 * Loads text styles from a test skin and checks their members, the defaults, what makes a style
 * fail to load, and how a font reference survives being stored and read back. Each test first
 * activates the default skin and then gets its styles by name through the skin manager.
 */
#include "Renderer/Skin/SkinFixture.h"

#include "Renderer/Source/3D/Objects/Fonts/CTextStyle.h"
#include "Renderer/Source/Resources/Fonts/CFontManager.h"

#include <gtest/gtest.h>

namespace
{
using Library::CTextStyle;
using Library::ResPtr;
using Root::CString;

class TextStyleTest : public RendererTest::SkinFixture
{
protected:
    // Gives an empty pointer when the skin refuses the style, so the tests check Get() before they
    // read members.
    ResPtr<CTextStyle> Style(const char* name)
    {
        return ResPtr<CTextStyle>(m_skins.Get(CString("textstyles/") + name));
    }
};

TEST_F(TextStyleTest, MembersLoadWithTheirDefaultsForWhatIsLeftOut)
{
    ASSERT_TRUE(Activate(Names({"default"})));
    const auto street = Style("street");
    ASSERT_NE(street.Get(), nullptr);
    EXPECT_EQ(street->m_ColorText, 0xFF000000u);
    EXPECT_EQ(street->m_ColorTextBorder, 0x10204080u);
    EXPECT_EQ(street->m_TextWrap, Library::ETextWrap::Multiline);
    EXPECT_EQ(street->m_TextAlign, Library::ETextAlign::AlignLeft);
    // Fixes the number behind the name as well, so reordering the enumeration would fail here.
    EXPECT_EQ(static_cast<int32_t>(street->m_TextAlign), 1);
    EXPECT_EQ(street->m_Border, 1.5f);
    ASSERT_NE(street->m_ResFont.Get(), nullptr);
    EXPECT_EQ(street->m_ResFont->GetFontSize(), 14);

    const auto plain = Style("plain");
    ASSERT_NE(plain.Get(), nullptr);
    EXPECT_EQ(plain->m_ColorText, 0xFFFFFFFFu);
    EXPECT_EQ(plain->m_ColorTextBorder, 0xFFFFFFFFu);
    EXPECT_EQ(plain->m_TextWrap, Library::ETextWrap::Singleline);
    EXPECT_EQ(plain->m_TextAlign, Library::ETextAlign::AlignCenter);
    EXPECT_EQ(plain->m_Border, 0.0f);
}

TEST_F(TextStyleTest, ABadEnumerationOrAMissingColourRefusesTheStyle)
{
    ASSERT_TRUE(Activate(Names({"default"})));
    EXPECT_EQ(Style("bad_align").Get(), nullptr);
    EXPECT_EQ(Style("no_color").Get(), nullptr);
    EXPECT_EQ(m_log.Count("E Skin \"default\" failed to load object \"textstyles/bad_align\""), 1u);
    // A font that cannot be found does not refuse the style: it loads with an empty font
    // reference, which users of the style must expect.
    const auto lost = Style("lost_font");
    ASSERT_NE(lost.Get(), nullptr);
    EXPECT_TRUE(lost->m_ResFont.IsEmpty());
}

// A font reference is written as its loader's key: a skin key reads back, a key of the font manager does not.
TEST_F(TextStyleTest, AFontReferenceReadsBackOnlyWhenItsKeyIsASkinKey)
{
    ASSERT_TRUE(Activate(Names({"default"})));
    // Declared before the cases, so the manager outlives the font references they hold.
    Library::CFontManager fonts;
    struct Case
    {
        ResPtr<Library::CFont> font;
        bool resolves;
    };
    const Case cases[] = {
        {ResPtr<Library::CFont>(m_skins.Get(CString("fonts/sign"))), true},
        {fonts.FindOrCreate(Library::CFontKey(Root::CStringHashKey("regular"), 12, true)), false},
    };
    for (const Case& c : cases)
    {
        const auto street = Style("street");
        ASSERT_NE(street.Get(), nullptr);
        street->m_ResFont = c.font;
        // Store writes the changed style under its key and Refresh loads it again into the
        // resource that street refers to. What m_ResFont holds after that was resolved from the
        // written key and is not the pointer assigned above.
        m_skins.GetSkinSet(CString("default"))->Store(CString("textstyles/street"), ResPtr<Library::CResource>(street));
        m_skins.Refresh(CString("textstyles/street"));
        ASSERT_NE(street.Get(), nullptr);
        EXPECT_EQ(!street->m_ResFont.IsEmpty(), c.resolves);
        if (c.resolves)
        {
            EXPECT_TRUE(street->m_ResFont == c.font);
        }
    }
}
}  // namespace
