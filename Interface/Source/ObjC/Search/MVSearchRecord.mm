#import "ObjC/Search/MVSearchRecord.h"

@implementation MVSearchRecord

- (void)dealloc
{
    [_title release];
    [_payload release];
    [super dealloc];
}

- (NSString*)title
{
    return _title;
}

- (void)setTitle:(NSString*)title
{
    [title retain];
    [_title release];
    _title = title;
}

- (id)payload
{
    return _payload;
}

- (void)setPayload:(id)payload
{
    [payload retain];
    [_payload release];
    _payload = payload;
}

@end
