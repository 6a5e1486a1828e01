#import "ObjC/MapView/Internal/MVMapViewInternal.h"

#import "ObjC/Private/UIImage+SDK.h"
#import "ObjCRuntime/AutoreleasePool.h"

#import <Foundation/NSString.h>

#include "Core/Navigation/WarningResults.h"
#include "Dispatch/Dispatch.h"

#include <initializer_list>
#include <mutex>
#include <thread>
#include <utility>

namespace
{
using Morva::Navigation::ERadarType;

// The pictures of the radar kinds: one file for several kinds.
struct RadarIcon
{
    NSString* file;
    std::initializer_list<int> kinds;
};

const RadarIcon kRadarIcons[] = {
    {@"/Icons/speedcam_average", {4, 6, 5, 10}}, {@"/Icons/speedcam_red_light", {2, 8, 9}},
    {@"/Icons/speedcam_speed", {1, 7, 3, 50}},   {@"/Icons/speedcam_danger_info", {13, 19, 16, 14, 17, 15, 18, 12}},
    {@"/Icons/speedcam_closure", {26}},          {@"/Icons/speedcam_congestion", {20, 22, 21, 23}},
    {@"/Icons/speedcam_distance", {25}},         {@"/Icons/speedcam_school_zone", {27}},
    {@"/Icons/speedcam_police", {28}},           {@"/Icons/speedcam_weight", {24, 39, 40}},
};

std::mutex g_iconsLock;
// Shared by the views that live, none before the first and after the last; a loader holds it while it loads.
std::shared_ptr<MVWarningIcons> g_icons;

std::shared_ptr<MVWarningIcons> SharedIcons()
{
    const std::lock_guard lock(g_iconsLock);
    return g_icons;
}

// The first view's load: every picture read, each radar kind entered (a missing file as no picture), then the views
// that wait woken.
void LoadIcons(MVWarningIcons& icons)
{
    Morva::Map::MapWarningSettings pictures;
    pictures.speedLimitChange = [MVMapView loadSdkImage:@"/Icons/speedLimitChange"];
    pictures.turn = [MVMapView loadSdkImage:@"/Icons/turn"];
    pictures.speedLimitUs = [MVMapView loadSdkImage:@"/Icons/speedLimitUs"];
    pictures.speedLimitAdvisory = [MVMapView loadSdkImage:@"/Icons/speedLimitAdvisory"];
    pictures.speedLimitEu = [MVMapView loadSdkImage:@"/Icons/speedLimitEu"];
    Morva::Map::RadarWarningSettings cameras;
    cameras.images.max_load_factor(1.0f);
    for (const RadarIcon& icon : kRadarIcons)
    {
        const std::shared_ptr<const Morva::Map::Image> image = [MVMapView loadSdkImage:icon.file];
        for (const int kind : icon.kinds)
            cameras.images[static_cast<ERadarType>(kind)] = image;
    }
    cameras.anchor = {0.5f, 0.5f};
    cameras.target = Morva::Map::RadarWarningSettings::ETarget::InMapWarning;
    const std::lock_guard lock(icons.lock);
    icons.map = std::move(pictures);
    icons.radar = std::move(cameras);
    icons.loaded = true;
    icons.done.notify_all();
}
}  // namespace

@implementation MVMapView (WarningIcons)

+ (std::shared_ptr<const MVWarningIcons>)warningIcons
{
    return SharedIcons();
}

+ (void)releaseWarningIcons
{
    const std::lock_guard lock(g_iconsLock);
    g_icons.reset();
}

+ (std::shared_ptr<const Morva::Map::Image>)loadSdkImage:(NSString*)name
{
    // By name: the context's class lies above the map view's.
    const Class context = NSClassFromString(@"MVContext");
    NSString* const root = context != Nil && [context respondsToSelector:@selector(bundleRootPath)]
                               ? [context performSelector:@selector(bundleRootPath)]
                               : nil;
    if (root == nil)
        return nullptr;
    UIImage* const image =
        [UIImage imageWithContentsOfFile:[[root stringByAppendingString:name] stringByAppendingString:@".png"]];
    return image != nil ? std::shared_ptr<const Morva::Map::Image>([image sdkImage]) : nullptr;
}

- (void)loadIcons
{
    std::shared_ptr<MVWarningIcons> icons;
    bool first = false;
    {
        const std::lock_guard lock(g_iconsLock);
        first = !g_icons;
        if (first)
            g_icons = std::make_shared<MVWarningIcons>();
        icons = g_icons;
    }
    // The view itself stays on the main thread, where its pictures are handed to its map view.
    const ObjCRuntime::WeakReference weakSelf(self);
    std::thread(
        [=]
        {
            ObjCRuntime::AutoreleasePool pool;
            if (first)
                LoadIcons(*icons);
            std::unique_lock lock(icons->lock);
            icons->done.wait(lock, [&] { return icons->loaded; });
            lock.unlock();
            dispatch_async(dispatch_get_main_queue(),
                           [=]
                           {
                               if (MVMapView* const view = weakSelf.Get())
                                   [view handWarningIcons:*icons];
                           });
        })
        .detach();
}

- (void)handWarningIcons:(const MVWarningIcons&)icons
{
    if (_mapView == nullptr)
        return;
    _mapView->SetMapWarningSettings(icons.map);
    _mapView->SetRadarWarningSettings(icons.radar);
}

@end
