#import "ObjC/CustomContent/MVCustomJsonPoiContent.h"

#import <Foundation/NSString.h>

#import "ObjC/Private/UIImage+SDK.h"
#import "ObjC/Task/OperationReceivers.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace
{
using Icons = std::unordered_map<std::string, std::shared_ptr<Morva::Map::Image>>;

// Each icon asked of the data source, the data source read anew each time; nothing, and no answer, without one.
void LoadIcons(MVCustomJsonPoiContent* content, const std::unordered_set<std::string>& identifiers,
               const std::function<void(const Icons&)>& done)
{
    if (![content iconsDataSource])
        return;
    Icons icons;
    for (const std::string& identifier : identifiers)
    {
        UIImage* const image =
            [[content iconsDataSource] MVCustomContent:content
                                     iconForIdentifier:[NSString stringWithUTF8String:identifier.c_str()]];
        icons[identifier] = image ? [image sdkImage] : nullptr;
    }
    done(icons);
}
}  // namespace

@implementation MVCustomJsonPoiContent

- (instancetype)initWithContentsOfFile:(NSString*)path
{
    if (!(self = [super init]))
        return nil;
    _ptrJsonContainer = Morva::CustomContent::JSONPoiProvider::Create(path ? [path UTF8String] : "");
    if (_ptrJsonContainer)
    {
        // The registered content keeps this object while it is on the maps.
        const MorvaObjC::Retained<MVCustomJsonPoiContent> held(self);
        _ptrJsonContainer->SetIconsLoader([held](const std::unordered_set<std::string>& identifiers, auto&& done)
                                          { LoadIcons(held.Get(), identifiers, done); });
    }
    return self;
}

- (id<MVCustomContentIconsDataSource>)iconsDataSource
{
    return _iconsDataSource.Get();
}

- (void)setIconsDataSource:(id<MVCustomContentIconsDataSource>)dataSource
{
    _iconsDataSource.Reset(dataSource);
}

- (std::shared_ptr<Morva::CustomContent::JSONPoiProvider>)ptrJsonContainer
{
    return _ptrJsonContainer;
}

- (void)setPtrJsonContainer:(std::shared_ptr<Morva::CustomContent::JSONPoiProvider>)container
{
    _ptrJsonContainer = std::move(container);
}

- (void)unload
{
    if (_ptrJsonContainer)
        _ptrJsonContainer->Unload();
}

@end
