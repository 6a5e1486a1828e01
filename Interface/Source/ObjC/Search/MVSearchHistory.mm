#import "ObjC/Search/MVSearchHistory.h"

#import "ObjC/Private/NSObject+SDK.h"
#import "ObjC/Search/Internal/RecordData.h"

#import <Foundation/NSString.h>

#include <cmath>
#include <cstdint>

namespace
{
// Whole seconds since 1970, toward zero; 0 for none, for a date before 1970 and for no number.
std::uint64_t SecondsOf(NSDate* timestamp)
{
    const double seconds = timestamp ? std::trunc([timestamp timeIntervalSince1970]) : 0.0;
    return seconds > 0.0 && seconds < 1.8e19 ? static_cast<std::uint64_t>(seconds) : 0;
}
}  // namespace

@implementation MVSearchHistory

- (instancetype)initWithPosition:(MVGeoCoordinate*)position
                           title:(NSString*)title
                        subTitle:(NSString*)subTitle
                        category:(MVPoiCategory)category
                       timestamp:(NSDate*)timestamp
{
    if (!(self = [super initWithPosition:position title:title subTitle:subTitle]))
        return nil;
    [self setPoiCategory:category];
    [self setTimestamp:timestamp];
    return self;
}

- (void)dealloc
{
    [_timestamp release];
    [super dealloc];
}

- (MVPoiCategory)poiCategory
{
    return _poiCategory;
}

- (void)setPoiCategory:(MVPoiCategory)category
{
    _poiCategory = category;
}

- (NSDate*)timestamp
{
    return _timestamp;
}

- (void)setTimestamp:(NSDate*)timestamp
{
    [timestamp retain];
    [_timestamp release];
    _timestamp = timestamp;
}

- (Morva::Search::HistoryData)sdkData
{
    Morva::Search::HistoryData data = MorvaObjC::PositionedRecordData<Morva::Search::HistoryData>(self);
    data.poiCategory = [MVPoiObject sdkPoiCategoryFromMVPoiCategory:_poiCategory];
    data.timestamp = SecondsOf(_timestamp);
    return data;
}

- (BOOL)isEqual:(id)object
{
    if (object == self)
        return YES;
    if (![super isEqual:object])
        return NO;
    MVSearchHistory* const other = [[self class] cast:object];
    return other != nil && other->_poiCategory == _poiCategory && [_timestamp isEqual:other->_timestamp];
}

- (NSUInteger)hash
{
    return [super hash] ^ [_timestamp hash] ^ static_cast<NSUInteger>(_poiCategory);
}

- (NSString*)debugDescription
{
    return [NSString
        stringWithFormat:@"<%@: %p> Title: %@\nSubtitle: %@\nPosition: {%@}\nPoiCategory: %@\nPayload: {%@}\n",
                         [self class], self, [self title], [self subTitle], [[self position] debugDescription],
                         [MVPoiObject poiCategoryToString:_poiCategory], [[self payload] debugDescription]];
}

@end
