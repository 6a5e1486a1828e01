#import "ObjC/Places/Values/MVLocationInfo.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSCoder.h>
#import <Foundation/NSDictionary.h>
#import <Foundation/NSException.h>
#import <Foundation/NSString.h>
#import <Foundation/NSValue.h>

#include <cstddef>

namespace
{
NSString* const kFieldsKey = @"fields";

// By number.
NSString* const kFieldNames[] = {
    @"MVLocationInfoFieldName",          @"MVLocationInfoFieldAltName",
    @"MVLocationInfoFieldAddress",       @"MVLocationInfoFieldPhone",
    @"MVLocationInfoFieldMail",          @"MVLocationInfoFieldUrl",
    @"MVLocationInfoFieldFax",           @"MVLocationInfoFieldImage",
    @"MVLocationInfoFieldShortDesc",     @"MVLocationInfoFieldLongDesc",
    @"MVLocationInfoFieldSubType",       @"MVLocationInfoFieldOpenHours",
    @"MVLocationInfoFieldCosts",         @"MVLocationInfoFieldBookAdvis",
    @"MVLocationInfoFieldCreditCards",   @"MVLocationInfoFieldBrandNames",
    @"MVLocationInfoFieldNearTrain",     @"MVLocationInfoFieldRoomCount",
    @"MVLocationInfoFieldDecor",         @"MVLocationInfoFieldBreakfast",
    @"MVLocationInfoFieldTakeaways",     @"MVLocationInfoFieldDisabledAccess",
    @"MVLocationInfoFieldHomeDelivery",  @"MVLocationInfoFieldConferences",
    @"MVLocationInfoFieldCheckInOut",    @"MVLocationInfoFieldAccommodationType",
    @"MVLocationInfoFieldHotelServices", @"MVLocationInfoFieldSpecialFeatures",
    @"MVLocationInfoFieldSeasonDate",    @"MVLocationInfoFieldRelevantPOIS",
    @"MVLocationInfoFieldComments",      @"MVLocationInfoFieldRating",
    @"MVLocationInfoFieldNonhotelCosts", @"MVLocationInfoFieldStreet",
    @"MVLocationInfoFieldPostal",        @"MVLocationInfoFieldHouseNum",
    @"MVLocationInfoFieldCity",          @"MVLocationInfoFieldWikiDescription",
    @"MVLocationInfoFieldGPS",
};

constexpr std::size_t kFieldCount = sizeof(kFieldNames) / sizeof(kFieldNames[0]);
}  // namespace

@implementation MVLocationInfo

- (instancetype)initWithLocationInfo:(const Morva::Places::LocationInfo&)info
{
    if (!(self = [super init]))
        return nil;
    NSMutableDictionary* const fields = [NSMutableDictionary dictionary];
    for (const auto& [field, texts] : info.fields)
    {
        NSMutableArray* const values = [NSMutableArray arrayWithCapacity:texts.size()];
        for (const std::string& text : texts)
            if (NSString* const value = [NSString stringWithUTF8String:text.c_str()])
                [values addObject:value];
        [fields setObject:[[values copy] autorelease] forKey:[MVLocationInfo keyForInfoField:field]];
    }
    _fields = [fields copy];
    return self;
}

- (instancetype)initWithCoder:(NSCoder*)coder
{
    if (!(self = [super init]))
        return nil;
    _fields = [[coder decodeObjectForKey:kFieldsKey] retain];
    return self;
}

- (void)encodeWithCoder:(NSCoder*)coder
{
    [coder encodeObject:_fields forKey:kFieldsKey];
}

- (void)dealloc
{
    [_fields release];
    [super dealloc];
}

- (NSDictionary*)fields
{
    return _fields;
}

- (void)setFields:(NSDictionary*)fields
{
    [fields retain];
    [_fields release];
    _fields = fields;
}

- (NSArray*)valuesForField:(MVLocationInfoField)field
{
    return [_fields objectForKey:[NSNumber numberWithInteger:field]];
}

- (BOOL)isEqual:(id)other
{
    if (other == self)
        return YES;
    if (![other isKindOfClass:[MVLocationInfo class]])
        return NO;
    return [_fields isEqualToDictionary:static_cast<MVLocationInfo*>(other)->_fields];
}

- (NSString*)debugDescription
{
    NSMutableString* const text = [NSMutableString stringWithString:@"\nFields: {\n"];
    NSEnumerator* const keys = [_fields keyEnumerator];
    for (NSNumber* key = [keys nextObject]; key != nil; key = [keys nextObject])
        [text appendFormat:@"%@:%@\n",
                           [MVLocationInfo fieldTypeToString:static_cast<MVLocationInfoField>([key integerValue])],
                           [[_fields objectForKey:key] componentsJoinedByString:@","]];
    [text appendString:@"}\n"];
    return text;
}

+ (NSNumber*)keyForInfoField:(Morva::Places::ELocationInfoField)field
{
    const auto number = static_cast<NSInteger>(field);
    if (number < 0 || static_cast<std::size_t>(number) >= kFieldCount)
        [NSException raise:NSInvalidArgumentException format:@"ELocationInfoField not handled in switch!"];
    return [NSNumber numberWithInteger:number];
}

+ (NSString*)fieldTypeToString:(MVLocationInfoField)field
{
    return field >= 0 && static_cast<std::size_t>(field) < kFieldCount ? kFieldNames[field] : nil;
}

@end
