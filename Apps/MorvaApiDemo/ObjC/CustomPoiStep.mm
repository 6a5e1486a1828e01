#import "MorvaApiDemo/ObjC/CustomPoiStep.h"

#import "MorvaApiDemo/ObjC/SearchStep.h"
#import "MorvaApiDemo/ObjC/StartStep.h"
#import "ObjC/CustomContent/MVCustomJsonPoiContent.h"

#import <Foundation/NSString.h>

#include "MorvaApiDemo/Common/CustomPoiCases.h"

#include <memory>

namespace MorvaApiDemo
{
namespace
{
// The content the step loaded, until it is unloaded.
struct KeptContent
{
    ~KeptContent() { [content release]; }

    MVCustomJsonPoiContent* content = nil;
};
}  // namespace

void LoadAndFindCustomPois(const StepRun& step, const DemoServers& servers)
{
    const auto kept = std::make_shared<KeptContent>();
    CustomPoiApi content;
    content.load = [kept](const std::string& path)
    {
        [kept->content release];
        kept->content =
            [[MVCustomJsonPoiContent alloc] initWithContentsOfFile:[NSString stringWithUTF8String:path.c_str()]];
        return static_cast<bool>([kept->content ptrJsonContainer]);
    };
    content.unload = [kept]
    {
        [kept->content unload];
        [kept->content release];
        kept->content = nil;
    };
    RunCustomPoiStep(step, servers, ObjCFramework(), content, ObjCSearchApi());
}
}  // namespace MorvaApiDemo
