#import "ObjC/Search/MVReverseSearchResultDescription.h"

#import "ObjC/Search/Internal/SearchValues.h"

using MorvaObjC::StringOf;

@implementation MVReverseSearchResultDescription

- (instancetype)initWithSdkResult:(const std::shared_ptr<Morva::Search::ReverseSearchResult>&)result
{
    if (!(self = [super init]))
        return nil;
    const Morva::Search::ReverseSearchResult none;
    const Morva::Search::ReverseSearchResult& texts = result ? *result : none;
    _city = [StringOf(texts.city) retain];
    _countryIso = [StringOf(texts.countryIso) retain];
    _street = [StringOf(texts.street) retain];
    _houseNumber = [StringOf(texts.houseNumber) retain];
    _builtUpArea = [StringOf(texts.builtUpArea) retain];
    // A road without numbers has none, not one empty number.
    NSString* const roadNumbers = StringOf(texts.roadNumbers);
    _roadNumbers = [(roadNumbers == nil          ? nil
                     : [roadNumbers length] == 0 ? [NSArray array]
                                                 : [roadNumbers componentsSeparatedByString:@"|"]) retain];
    return self;
}

- (void)dealloc
{
    [_city release];
    [_street release];
    [_roadNumbers release];
    [_houseNumber release];
    [_builtUpArea release];
    [_countryIso release];
    [super dealloc];
}

- (NSString*)city
{
    return _city;
}

- (NSString*)street
{
    return _street;
}

- (NSArray*)roadNumbers
{
    return _roadNumbers;
}

- (NSString*)houseNumber
{
    return _houseNumber;
}

- (NSString*)builtUpArea
{
    return _builtUpArea;
}

- (NSString*)countryIso
{
    return _countryIso;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"eCountryIso: %@\nCity: %@\nStreet: %@\nRoadNumbers: %@\nHouseNumber: %@\n"
                                      @"BuiltUpArea: %@",
                                      _countryIso, _city, _street, _roadNumbers, _houseNumber, _builtUpArea];
}

@end
