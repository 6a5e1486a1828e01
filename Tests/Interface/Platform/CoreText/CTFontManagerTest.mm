#import "CoreText/CTFontManager.h"
#import "UIKit/UIFont.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSData.h>
#import <Foundation/NSString.h>

#include "Support/Environment/BuildPaths.h"
#include "Support/ObjC/ObjCTest.h"

#include <cstdlib>

namespace
{
// Fontconfig reads the tests' own configuration, which knows the DejaVu fonts alone, before the first test: so the
// icon font of the engine's fonts folder is a font it does not know until one registers it.
class PrivateFontconfig : public testing::Environment
{
public:
    void SetUp() override { setenv("FONTCONFIG_FILE", MorvaTest::FontsConfigFile().c_str(), /*overwrite=*/1); }
};
testing::Environment* const g_privateFontconfig = testing::AddGlobalTestEnvironment(new PrivateFontconfig);

class CTFontManagerTest : public MorvaTest::ObjCTest
{
};

void ReleaseData(void* info, const void*, std::size_t)
{
    [static_cast<NSData*>(info) release];
}

// A font made of the file's bytes, read into memory as the framework reads its fonts; the caller releases it.
CGFontRef FontOfFile(const std::string& path)
{
    NSData* data = [[NSData alloc] initWithContentsOfFile:[NSString stringWithUTF8String:path.c_str()]];
    CGDataProviderRef provider = CGDataProviderCreateWithData(data, [data bytes], [data length], &ReleaseData);
    CGFontRef font = CGFontCreateWithDataProvider(provider);
    CGDataProviderRelease(provider);
    return font;
}

TEST_F(CTFontManagerTest, RegistersAFontForTheProcessOnce)
{
    EXPECT_FALSE([[UIFont familyNames] containsObject:@"FontAwesome"]);
    CGFontRef icons = FontOfFile((MorvaTest::FontsFolder() / "MorvaIcons.ttf").string());
    ASSERT_NE(nullptr, icons);
    EXPECT_EQ("FontAwesome", CGFontGetPostScriptNameText(icons));
    CFErrorRef error = nil;
    EXPECT_TRUE(CTFontManagerRegisterGraphicsFont(icons, &error));
    EXPECT_EQ(nil, error);
    EXPECT_TRUE([[UIFont familyNames] containsObject:@"FontAwesome"]);
    EXPECT_TRUE([[UIFont familyNames] containsObject:@"DejaVu Sans"]);

    EXPECT_FALSE(CTFontManagerRegisterGraphicsFont(icons, &error));
    ASSERT_NE(nil, error);
    EXPECT_EQ(kCTFontManagerErrorAlreadyRegistered, [error code]);
    EXPECT_EQ("the font FontAwesome is registered already", MorvaTest::Text([error localizedDescription]));
    [error release];
    CGFontRelease(icons);
}

TEST_F(CTFontManagerTest, MakesNoFontOfOtherBytes)
{
    const char text[] = "not a font";
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, text, sizeof text, nullptr);
    EXPECT_EQ(nullptr, CGFontCreateWithDataProvider(provider));
    CGDataProviderRelease(provider);
    EXPECT_EQ(nullptr, FontOfFile("/nonexistent/font.ttf"));
    EXPECT_FALSE(CTFontManagerRegisterGraphicsFont(nullptr, nullptr));
}
}  // namespace
