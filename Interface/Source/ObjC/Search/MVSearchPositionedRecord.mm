#import "ObjC/Search/MVSearchPositionedRecord.h"

#import "ObjC/Private/NSObject+SDK.h"

@implementation MVSearchPositionedRecord

- (instancetype)initWithPosition:(MVGeoCoordinate*)position title:(NSString*)title subTitle:(NSString*)subTitle
{
    if (!(self = [super init]))
        return nil;
    [self setPosition:position];
    [self setTitle:title];
    [self setSubTitle:subTitle];
    return self;
}

- (void)dealloc
{
    [_subTitle release];
    [_position release];
    [super dealloc];
}

- (NSString*)subTitle
{
    return _subTitle;
}

- (void)setSubTitle:(NSString*)subTitle
{
    [subTitle retain];
    [_subTitle release];
    _subTitle = subTitle;
}

- (MVGeoCoordinate*)position
{
    return _position;
}

- (void)setPosition:(MVGeoCoordinate*)position
{
    [position retain];
    [_position release];
    _position = position;
}

- (BOOL)isEqual:(id)object
{
    if (object == self)
        return YES;
    MVSearchPositionedRecord* const other = [[self class] cast:object];
    if (other == nil)
        return NO;
    const BOOL sameSubtitle = (_subTitle == nil && [other subTitle] == nil) || [_subTitle isEqual:[other subTitle]];
    return sameSubtitle && [_position isEqual:[other position]] && [_title isEqual:[other title]];
}

- (NSUInteger)hash
{
    return [_position hash] ^ [_title hash] ^ [_subTitle hash];
}

- (NSString*)debugDescription
{
    return
        [NSString stringWithFormat:@"<%@: %p> Title: %@\nSubtitle: %@\nPosition: {%@}\nPayload: {%@}\n", [self class],
                                   self, _title, _subTitle, [_position debugDescription], [_payload debugDescription]];
}

@end
