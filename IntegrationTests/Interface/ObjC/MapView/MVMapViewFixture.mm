#import "Interface/ObjC/MapView/MVMapViewFixture.h"

#import "CoreGraphics/CGBitmapContext.h"
#import "Dispatch/MainQueueLoop.h"
#import "ObjC/Private/UIImage+SDK.h"

#import <Foundation/NSBundle.h>
#import <Foundation/NSData.h>
#import <Foundation/NSString.h>

#include "Support/Environment/TempFolder.h"
#include "Support/Interface/Square.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>

namespace InterfaceTest
{
namespace
{
void MakeFrameworkBundle(const std::string& folder)
{
    std::filesystem::create_directories(folder + "/Resources");
    std::filesystem::create_directories(folder + "/Icons");
    std::ofstream(folder + "/Resources/Info-gnustep.plist")
        << "{ CFBundleIdentifier = \"com.morvamaps.MorvaMaps\"; CFBundleVersion = \"1.0\"; }\n";
    int side = 2;
    for (const char* name : {"turn", "speedLimitAdvisory", "speedLimitEu", "speedLimitUs", "speedLimitChange",
                             "speedcam_average", "speedcam_red_light", "speedcam_speed", "speedcam_danger_info",
                             "speedcam_closure", "speedcam_congestion", "speedcam_distance", "speedcam_school_zone",
                             "speedcam_weight"})
    {
        NSData* const png =
            UIImagePNGRepresentation([UIImage imageWithSdkImage:InterfaceTest::Square(side++, {0, 0, 0, 255})]);
        [png writeToFile:[NSString stringWithFormat:@"%s/Icons/%s.png", folder.c_str(), name] atomically:NO];
    }
    [NSBundle bundleWithPath:[NSString stringWithUTF8String:folder.c_str()]];
}
}  // namespace

void MVMapViewFixture::UseFrameworkBundle()
{
    static MorvaTest::TempFolder bundle;
    static const bool made = (MakeFrameworkBundle(bundle.Path("MorvaMaps.bundle")), true);
    ASSERT_TRUE(made);
}

std::shared_ptr<const MVWarningIcons> MVMapViewFixture::LoadedWarningIcons()
{
    const std::shared_ptr<const MVWarningIcons> icons = [MVMapView warningIcons];
    const auto loaded = [&]
    {
        const std::lock_guard lock(const_cast<MVWarningIcons&>(*icons).lock);
        return icons->loaded;
    };
    return icons != nullptr && RunMainQueueUntil(loaded) ? icons : nullptr;
}

void MVMapViewFixture::SetUp()
{
    m_pool.emplace();
    m_engine.Start();
}

void MVMapViewFixture::TearDown()
{
    EXPECT_TRUE(m_engine.WaitForIdle());
    for (MVMapView* view : m_views)
        [view release];
    m_views.clear();
    m_pool.reset();
    m_engine.Stop();
}

MVMapView* MVMapViewFixture::MakeView(MVMapView* allocated)
{
    m_views.push_back(allocated);
    EXPECT_NE(nullptr, [allocated mapView]);
    const bool ready = RunMainQueueUntil(
        [&] { return [allocated mapView] != nullptr && [allocated mapView]->GetCamera() != nullptr; });
    EXPECT_TRUE(ready) << "the engine made no view";
    return allocated;
}

void MVMapViewFixture::ReleaseView(MVMapView* view)
{
    EXPECT_TRUE(m_engine.WaitForIdle());
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
    [view release];
}

bool MVMapViewFixture::RunMainQueueUntil(const std::function<bool()>& done)
{
    return Dispatch::RunMainQueueUntil(done, std::chrono::seconds(20));
}

MorvaTest::CPicture MVMapViewFixture::PresentedFrame(CAEAGLLayer* layer)
{
    CGImageRef image = [layer copyPresentedImage];
    if (image == nullptr)
        return {};
    const std::size_t width = CGImageGetWidth(image);
    const std::size_t height = CGImageGetHeight(image);
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    CGContextRef context = CGBitmapContextCreate(nullptr, width, height, 8, width * 4, space,
                                                 kCGImageAlphaPremultipliedLast);
    CGContextDrawImage(context, CGRectMake(0, 0, width, height), image);
    // The layer's image holds the presented bytes as they are, as a host view's frame does.
    const auto* const bytes = static_cast<const std::uint8_t*>(CGBitmapContextGetData(context));
    const MorvaTest::CPicture picture{static_cast<int>(width), static_cast<int>(height),
                                      std::vector<std::uint8_t>(bytes, bytes + width * height * 4)};
    CGContextRelease(context);
    CGColorSpaceRelease(space);
    CGImageRelease(image);
    return picture;
}
}  // namespace InterfaceTest
