#import "ObjC/MapLoader/MVMapLoaderMapGroup.h"

@implementation MVMapLoaderMapGroup

- (instancetype)initWithMapGroup:(const Morva::MapLoader::MapGroup&)group
{
    if ((self = [super init]))
    {
        _groupId = [[NSString alloc] initWithUTF8String:group.groupId.c_str()];
        _title = [[NSString alloc] initWithUTF8String:group.title.c_str()];
    }
    return self;
}

- (void)dealloc
{
    [_groupId release];
    [_title release];
    [super dealloc];
}

- (NSString*)groupId
{
    return _groupId;
}

- (NSString*)title
{
    return _title;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"GroupId: %@\nTitle: %@\n", _groupId, _title];
}

@end
