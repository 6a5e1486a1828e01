#include "Library/Source/Ini/CIniFileSection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Library::CIniFileSection;

std::vector<std::string> KeyNames(const CIniFileSection& section)
{
    std::vector<std::string> names;
    for (auto key = section.begin(); key != section.end(); ++key)
        names.emplace_back(section.GetKey(key).GetBuffer());
    return names;
}

TEST(CIniFileSectionTest, KeysAreOneWhateverTheirCase)
{
    CIniFileSection section("Audio");
    section.SetValue("Rate", "1");
    section.SetValue("VOLUME", "7");
    section.SetValue("Voice", "Anna");

    // Overwriting keeps the place and takes the later written form.
    section.SetValue("volume", "8");
    EXPECT_EQ(KeyNames(section), (std::vector<std::string>{"Rate", "volume", "Voice"}));
    EXPECT_EQ(section.GetValue("Volume"), Root::CString("8"));
    EXPECT_EQ(section.AddKey("VOLUME", "9", /*overwrite=*/false), section.end());
    EXPECT_EQ(section.GetValue("volume"), Root::CString("8"));
    EXPECT_EQ(section.AddKey("", "x", true), section.end());
    EXPECT_EQ(section.LookUpKey(""), section.end());

    const auto next = section.DeleteKey("Volume");
    ASSERT_NE(next, section.end());
    EXPECT_EQ(section.GetKey(next), Root::CString("Voice"));
    EXPECT_EQ(section.LookUpKey("VOLUME"), section.end());
    EXPECT_EQ(KeyNames(section), (std::vector<std::string>{"Rate", "Voice"}));
}

TEST(CIniFileSectionTest, DeletingWhatIsNotThereChangesNothing)
{
    CIniFileSection section("S");
    EXPECT_TRUE(section.DeleteAllKey());
    EXPECT_EQ(section.begin(), section.end());

    section.SetValue("a", "1");
    section.SetValue("b", "2");
    EXPECT_EQ(section.DeleteKey("missing"), section.end());
    EXPECT_EQ(section.DeleteKey(""), section.end());
    EXPECT_EQ(section.GetSize(), 2u);
    EXPECT_EQ(section.DeleteKey("B"), section.end());
    EXPECT_EQ(KeyNames(section), std::vector<std::string>{"a"});

    EXPECT_TRUE(section.DeleteAllKey());
    EXPECT_EQ(section.begin(), section.end());
    EXPECT_EQ(section.LookUpKey("a"), section.end());
    // A key removed with all the others can come back.
    section.SetValue("a", "3");
    EXPECT_EQ(section.GetValue("A"), Root::CString("3"));
}

TEST(CIniFileSectionTest, LinesRenderAsWritten)
{
    CIniFileSection section("Voice");
    section.SetValue("a", "");
    section.SetValue("Name", "Anna Maria = 2");
    EXPECT_EQ(section.GetStr(), Root::CString("[Voice]\r\n"));
    EXPECT_EQ(section.GetStrKey("A"), Root::CString("a=\r\n"));
    EXPECT_EQ(section.GetStrKey(section.LookUpKey("name")), Root::CString("Name=Anna Maria = 2\r\n"));
    EXPECT_EQ(section.GetStrKey("missing"), Root::CString());
    EXPECT_EQ(section.GetStrKey(section.end()), Root::CString());

    Root::CString out("untouched");
    EXPECT_FALSE(section.GetValue(out, section.end()));
    EXPECT_FALSE(section.GetValue(out, Root::CString("missing")));
    EXPECT_EQ(out, Root::CString("untouched"));
    EXPECT_TRUE(section.GetValue(out, section.begin()));
    EXPECT_EQ(out, Root::CString(""));
    EXPECT_EQ(section.GetKey(section.end()), Root::CString());
    EXPECT_EQ(section.GetValue(section.end()), Root::CString());
}
}  // namespace
