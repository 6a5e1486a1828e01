#import "ObjC/Context/MVContext.h"

#import "ObjC/Online/MVOnlineSession.h"

#import "CoreText/CTFontManager.h"
#import "Dispatch/Dispatch.h"
#import "UIKit/UIApplication.h"
#import "UIKit/UIFont.h"

#import <Foundation/NSData.h>
#import <Foundation/NSDictionary.h>
#import <Foundation/NSException.h>
#import <Foundation/NSObjCRuntime.h>

#include "Core/Context/Context.h"
#include "Core/Debug/Debug.h"
#include "CoreGraphics/CGDataProvider.h"
#include "CoreGraphics/CGFont.h"
#include "PAL/Filesystem/CMorvaWritable.h"

#include <string>

namespace
{
NSString* const kFrameworkIdentifier = @"com.morvamaps.MorvaMaps";
// Where an application embeds the framework, below its bundle.
NSString* const kFrameworkFolder = @"Frameworks/MorvaMaps.bundle";
NSString* const kOverrideFolder = @"MorvaOverride";

// The public singletons, in the order terminate lets them go.
NSString* const kSingletonClasses[] = {@"MVNavigation",   @"MVMapLoader", @"MVOnlineSession", @"MVPositioning",
                                       @"MVVoiceCatalog", @"MVPlaces",    @"MVAudioManager"};
NSString* const kViewClasses[] = {@"MVMapView", @"MVLaneAssistView"};

BOOL g_isInitialized = NO;
dispatch_once_t g_fontsOnce = 0;

NSBundle* FrameworkBundle()
{
    if (NSBundle* const loaded = [NSBundle bundleWithIdentifier:kFrameworkIdentifier])
        return loaded;
    NSString* const path = [[[NSBundle mainBundle] bundlePath] stringByAppendingPathComponent:kFrameworkFolder];
    NSBundle* const bundle = [NSBundle bundleWithPath:path];
    return [[bundle bundleIdentifier] isEqualToString:kFrameworkIdentifier] ? bundle : nil;
}

std::string Text(NSString* text)
{
    return text != nil ? std::string([text UTF8String]) : std::string();
}

// The URL's whole text, its percent escapes decoded.
std::string DecodedText(NSURL* url)
{
    return Text([[url absoluteString] stringByRemovingPercentEncoding]);
}

// An application linked without the class has nothing of it to let go; one with the class but not the method is
// wrong.
void DestroySharedInstance(NSString* name)
{
    const Class singleton = NSClassFromString(name);
    if (singleton == Nil)
        return;
    const SEL destroy = @selector(destroySharedInstance);
    if (![singleton respondsToSelector:destroy])
        [NSException raise:@"Class method implementation not found!"
                    format:@"Class method [%@ %@] not found!", name, NSStringFromSelector(destroy)];
    [singleton performSelector:destroy];
}

void ReleaseAllViews(NSString* name)
{
    const Class views = NSClassFromString(name);
    if (views != Nil && [views respondsToSelector:@selector(releaseAllViews)])
        [views performSelector:@selector(releaseAllViews)];
}
}  // namespace

@implementation MVContext

+ (void)initWithAppKey:(NSString*)appKey
             appSecret:(NSString*)appSecret
            completion:(const MVContextCompletion&)completion
{
    if ([appKey length] == 0 || [appSecret length] == 0)
    {
        completion(static_cast<NSInteger>(Morva::ContextInitResult::Failed));
        return;
    }
    dispatch_once(&g_fontsOnce, [] { [MVContext loadFonts:FrameworkBundle()]; });
    NSString* const overrideFolder =
        [[[NSBundle mainBundle] bundlePath] stringByAppendingPathComponent:kOverrideFolder];
    Morva::Context::Initialize(Text(appKey), Text(appSecret), Text([MVContext bundleRootPath]), Text(overrideFolder),
                               [completion](Morva::ContextInitResult result)
                               {
                                   g_isInitialized = result != Morva::ContextInitResult::Failed;
                                   completion(static_cast<NSInteger>(result));
                                   if (g_isInitialized)
                                       [MVOnlineSession sharedSession];
                               });
    NSNotificationCenter* const center = [NSNotificationCenter defaultCenter];
    [center removeObserver:self];
    for (NSString* name : {UIApplicationDidEnterBackgroundNotification, UIApplicationDidBecomeActiveNotification})
        [center addObserver:self selector:@selector(applicationActivated:) name:name object:nil];
}

+ (void)terminate
{
    if (!g_isInitialized)
        return;
    g_isInitialized = NO;
    for (NSString* name : kSingletonClasses)
        DestroySharedInstance(name);
    for (NSString* name : kViewClasses)
        ReleaseAllViews(name);
    Morva::Context::Deinitialize();
    [[NSNotificationCenter defaultCenter] removeObserver:self];
}

+ (NSString*)bundleRootPath
{
    return [FrameworkBundle() bundlePath];
}

+ (NSString*)sdkVersion
{
    return [[FrameworkBundle() infoDictionary] objectForKey:@"CFBundleVersion"];
}

+ (BOOL)isInitialized
{
    return g_isInitialized;
}

+ (void)applicationActivated:(NSNotification*)notification
{
    if (!g_isInitialized)
        return;
    if ([[notification name] isEqualToString:UIApplicationDidBecomeActiveNotification])
        Morva::Context::SetActive(true, {});
    else if ([[notification name] isEqualToString:UIApplicationDidEnterBackgroundNotification])
        Morva::Context::SetActive(false, {});
}

+ (void)overrideLoggerConfig:(NSURL*)configuration
{
    // The application's documents are the engine's writable folder.
    const std::string documents = CMorvaWritable::rootPath(EPathDestination::Writable);
    Morva::Debug::Debug::SharedDebug().OverrideLoggerConfig(
        DecodedText(configuration),
        documents.empty()
            ? std::string()
            : DecodedText([NSURL fileURLWithPath:[NSString stringWithUTF8String:documents.c_str()]]));
}

+ (void)loadFonts:(NSBundle*)bundle
{
    for (NSString* name : {@"roadsigns", @"MorvaIcons"})
        [MVContext loadFont:[bundle pathForResource:name ofType:@"ttf" inDirectory:@"res/fonts"]];
}

+ (void)loadFont:(NSString*)path
{
    // The font system is loaded before a font is added to it.
    [UIFont familyNames];
    NSData* const data = path != nil ? [NSData dataWithContentsOfFile:path] : nil;
    CGDataProviderRef const provider = CGDataProviderCreateWithData(nullptr, [data bytes], [data length], nullptr);
    CGFontRef const font = CGFontCreateWithDataProvider(provider);
    CFErrorRef error = nil;
    if (!CTFontManagerRegisterGraphicsFont(font, &error))
        NSLog(@"Failed to load font: %@", [error description]);
    [error release];
    CGFontRelease(font);
    CGDataProviderRelease(provider);
}

@end
