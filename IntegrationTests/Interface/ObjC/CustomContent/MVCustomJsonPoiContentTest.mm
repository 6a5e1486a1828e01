// The Objective-C custom content over the engine with Monaco: the file's POIs on the map until it is unloaded, their
// icons from the data source on the main thread, a file that does not load, and the abstract base.
#import "ObjC/CustomContent/MVCustomJsonPoiContent.h"
#import "Interface/ObjC/Search/MonacoSearchEngine.h"
#import "ObjC/Private/UIImage+SDK.h"
#import "ObjC/Search/MVSearch.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSString.h>

#include "Support/ObjC/ObjCTest.h"
#include "Support/Samples/CustomPoiJson.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// Answers "cup" with a 4 × 2 picture and nothing else; keeps what it was asked, and by whom.
@interface KioskIcons : NSObject <MVCustomContentIconsDataSource>
{
@public
    std::vector<std::string> asked;
    MVCustomContent* askedBy;
}
@end

@implementation KioskIcons

- (UIImage*)MVCustomContent:(MVCustomContent*)content iconForIdentifier:(NSString*)identifier
{
    askedBy = content;
    asked.push_back([identifier UTF8String]);
    if (![identifier isEqualToString:@"cup"])
        return nil;
    auto pixels = std::make_shared<Morva::Map::Image>();
    pixels->format = Morva::Map::Image::FormatRGBA8Premultiplied;
    pixels->width = 4;
    pixels->height = 2;
    pixels->data = std::make_unique<std::uint8_t[]>(pixels->ByteCount());
    return [UIImage imageWithSdkImage:pixels];
}

@end

namespace
{
namespace Json = MorvaTest::CustomPoiJson;

constexpr const char* kFile = "poi/kiosks.json";
const std::vector<std::string> kKiosks = {"Qzv Kiosk Cup", "Qzv Kiosk Tea"};

class MVCustomJsonPoiContentTest : public MorvaTest::ObjCTest
{
protected:
    void SetUp() override
    {
        m_engine.Start();
        m_engine.WriteFile(kFile,
                           Json::Document({Json::Country("mco", {Json::Poi(1, kKiosks[0], 7.4246, 43.7384, "cup"),
                                                                 Json::Poi(2, kKiosks[1], 7.4250, 43.7390, "tea")})})
                               .ToJson());
    }
    void TearDown() override
    {
        ObjCTest::TearDown();
        m_engine.Stop();
    }

    size_t KiosksOnTheMap() const
    {
        const auto named = m_engine.NamedPois();
        return static_cast<size_t>(std::count_if(named.begin(), named.end(),
                                                 [](const auto& poi) { return poi.first.starts_with("Qzv Kiosk "); }));
    }

    InterfaceTest::MonacoSearchEngine m_engine;
};

// The content keeps itself while its POIs are on the map, whatever the application holds; unloaded, they go, and so
// does its hold on itself.
TEST_F(MVCustomJsonPoiContentTest, ThePoisStayOnTheMapUntilUnloaded)
{
    MVCustomJsonPoiContent* const content =
        [[MVCustomJsonPoiContent alloc] initWithContentsOfFile:[NSString stringWithUTF8String:kFile]];
    ASSERT_TRUE([content ptrJsonContainer]);
    EXPECT_EQ(KiosksOnTheMap(), 2u);
    EXPECT_EQ([content retainCount], 2u);

    [content unload];
    EXPECT_EQ(KiosksOnTheMap(), 0u);
    EXPECT_EQ([content retainCount], 1u);
    [content unload];
    [content release];
}

// The application's clear of its search records leaves the content's POIs in the search: they are still on the map.
TEST_F(MVCustomJsonPoiContentTest, ClearingTheSearchDataLeavesThePoisInTheSearch)
{
    MVCustomJsonPoiContent* const content =
        [[[MVCustomJsonPoiContent alloc] initWithContentsOfFile:[NSString stringWithUTF8String:kFile]] autorelease];
    MVSearch* const search = [[[MVSearch alloc] init] autorelease];
    [[search customDataSources] clearAllData];
    size_t found = 0;
    bool answered = false;
    [search startSearchRequest:[[[MVSearchRequest alloc] initWithQuery:@"Qzv Kiosk" atLocation:nil] autorelease]
                withCompletion:[&](NSArray* results, MVSearchResultState)
                {
                    for (NSUInteger at = 0; at < [results count]; ++at)
                        found += [[results objectAtIndex:at] type] == MVSearchResultTypeCustomPoi ? 1 : 0;
                    answered = true;
                }];
    ASSERT_TRUE(RunMainQueueUntil([&] { return answered; }));
    EXPECT_EQ(found, kKiosks.size());
    [content unload];
}

// Each icon is asked of the data source on the main thread with the content; an image it gives comes back by its
// pixel size, an icon it has none for does not. Asked before there is a data source, the request fails at once
// rather than waiting for good, and a later one is asked anew.
TEST_F(MVCustomJsonPoiContentTest, IconsComeFromTheDataSource)
{
    MVCustomJsonPoiContent* const content =
        [[[MVCustomJsonPoiContent alloc] initWithContentsOfFile:[NSString stringWithUTF8String:kFile]] autorelease];
    KioskIcons* const icons = [[KioskIcons new] autorelease];

    EXPECT_FALSE(m_engine.IconsOf(kKiosks));
    EXPECT_TRUE(icons->asked.empty());

    [content setIconsDataSource:icons];
    const auto sizes = m_engine.IconsOf(kKiosks);
    ASSERT_TRUE(sizes);
    EXPECT_EQ(*sizes, (std::vector<std::pair<uint32_t, uint32_t>>{{4, 2}}));
    std::sort(icons->asked.begin(), icons->asked.end());
    EXPECT_EQ(icons->asked, (std::vector<std::string>{"cup", "tea"}));
    EXPECT_EQ(icons->askedBy, content);
    [content unload];
}

// A file that does not load gives an object without content; the log says why.
TEST_F(MVCustomJsonPoiContentTest, AFileThatDoesNotLoadLeavesNoContent)
{
    m_engine.TakeLog();
    MVCustomJsonPoiContent* const content =
        [[[MVCustomJsonPoiContent alloc] initWithContentsOfFile:@"poi/none.json"] autorelease];
    ASSERT_NE(content, nil);
    EXPECT_FALSE([content ptrJsonContainer]);
    EXPECT_EQ([content retainCount], 1u);
    const std::vector<std::string> lines = m_engine.TakeLog();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("Cannot load custom poi content from file poi/none.json") !=
                                       std::string::npos;
                            }));
    [content unload];
}

TEST_F(MVCustomJsonPoiContentTest, TheBaseMustBeOverridden)
{
    MVCustomContent* const base = [[MVCustomContent new] autorelease];
    const MorvaTest::Raised raised = MorvaTest::CatchRaised([&] { [base unload]; });
    EXPECT_EQ(raised.name, "NSInternalInconsistencyException");
    EXPECT_EQ(raised.reason, "You must override unload in a subclass");
}
}  // namespace
