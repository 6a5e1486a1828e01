#import "MorvaApiDemo/ObjC/StartStep.h"

#import "ObjC/Context/MVContext.h"

#import <Foundation/NSBundle.h>

namespace MorvaApiDemo
{
namespace
{
std::filesystem::path Path(NSString* path)
{
    return path != nil ? std::filesystem::path([path UTF8String]) : std::filesystem::path();
}
}  // namespace

std::filesystem::path ApplicationFolder()
{
    return Path([[NSBundle mainBundle] bundlePath]);
}

Framework ObjCFramework()
{
    return {[](const char* appKey, const char* appSecret, std::function<void(long result)> started)
            {
                [MVContext initWithAppKey:[NSString stringWithUTF8String:appKey]
                                appSecret:[NSString stringWithUTF8String:appSecret]
                               completion:MVContextCompletion([started](NSInteger result) { started(result); })];
            },
            [] { [MVContext terminate]; }, Path([MVContext bundleRootPath]),
            ApplicationFolder() / "MorvaOverride"};
}

void StartAndStop(const StepRun& step, const DemoServers& servers)
{
    RunStartCases(step, servers, ObjCFramework());
}
}  // namespace MorvaApiDemo
