#import "ObjC/Search/MVSearchContact.h"

#import "ObjC/Private/NSObject+SDK.h"
#import "ObjC/Search/Internal/RecordData.h"

@implementation MVSearchContact

- (instancetype)initWithTitle:(NSString*)title address:(NSString*)address
{
    if (!(self = [super init]))
        return nil;
    [self setAddress:address];
    [self setTitle:title];
    return self;
}

- (void)dealloc
{
    [_address release];
    [super dealloc];
}

- (NSString*)address
{
    return _address;
}

- (void)setAddress:(NSString*)address
{
    [address retain];
    [_address release];
    _address = address;
}

- (Morva::Search::ContactData)sdkData
{
    Morva::Search::ContactData data;
    data.title = MorvaObjC::Utf8Of(_title);
    data.address = MorvaObjC::Utf8Of(_address);
    data.payload = MorvaObjC::PayloadOf(_payload);
    return data;
}

- (BOOL)isEqual:(id)object
{
    if (object == self)
        return YES;
    MVSearchContact* const other = [[self class] cast:object];
    return other != nil && [_address isEqual:[other address]] && [_title isEqual:[other title]];
}

- (NSUInteger)hash
{
    return [_address hash] ^ [_title hash];
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"<%@: %p> FullName: %@\nAddress: %@\nPayload: {%@}\n", [self class], self,
                                      _title, _address, [_payload debugDescription]];
}

@end
