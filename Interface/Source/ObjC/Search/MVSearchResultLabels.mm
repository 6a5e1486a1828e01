#import "ObjC/Search/MVSearchResultLabels.h"

#import "ObjC/Search/Internal/SearchValues.h"

namespace
{
using Morva::Search::MapSearchResultType;

template <size_t Slots>
MVSearchResultLabel* Label(const std::array<std::string, Slots>& names,
                           const std::array<Morva::Search::Highlights, Slots>& highlights, size_t slot)
{
    return [[MVSearchResultLabel alloc] initWithName:names[slot] highlights:highlights[slot]];
}

size_t Slot(MapSearchResultType type)
{
    return static_cast<size_t>(type);
}
}  // namespace

@implementation MVSearchResultLabel

- (instancetype)initWithName:(const std::string&)name highlights:(const Morva::Search::Highlights&)highlights
{
    if (!(self = [super init]))
        return nil;
    _value = [MorvaObjC::StringOf(name) copy];
    _highlights = [MorvaObjC::HighlightRanges(_value, highlights) retain];
    return self;
}

- (void)dealloc
{
    [_value release];
    [_highlights release];
    [super dealloc];
}

- (NSString*)value
{
    return _value;
}

- (void)setValue:(NSString*)value
{
    NSString* const copied = [value copy];
    [_value release];
    _value = copied;
}

- (NSSet*)highlights
{
    return _highlights;
}

- (void)setHighlights:(NSSet*)highlights
{
    [highlights retain];
    [_highlights release];
    _highlights = highlights;
}

@end

@implementation MVMapSearchResultLabels

- (instancetype)initWithMapSearchResultNames:(const std::array<std::string, 9>&)names
                                  highlights:(const std::array<Morva::Search::Highlights, 9>&)highlights
{
    if (!(self = [super init]))
        return nil;
    _country = Label(names, highlights, Slot(MapSearchResultType::Country));
    _postal = Label(names, highlights, Slot(MapSearchResultType::Postal));
    _city = Label(names, highlights, Slot(MapSearchResultType::City));
    _street = Label(names, highlights, Slot(MapSearchResultType::Street));
    _addressPoint = Label(names, highlights, Slot(MapSearchResultType::AddressPoint));
    _postalAddress = Label(names, highlights, Slot(MapSearchResultType::PostalAddress));
    _poiCategoryGroup = Label(names, highlights, Slot(MapSearchResultType::PoiCategoryGroup));
    _poiCategory = Label(names, highlights, Slot(MapSearchResultType::PoiCategory));
    _poi = Label(names, highlights, Slot(MapSearchResultType::Poi));
    return self;
}

- (void)dealloc
{
    [_country release];
    [_postal release];
    [_city release];
    [_street release];
    [_leftNumber release];
    [_rightNumber release];
    [_builtUpArea release];
    [_addressPoint release];
    [_postalAddress release];
    [_poiCategory release];
    [_poiCategoryGroup release];
    [_poi release];
    [super dealloc];
}

- (MVSearchResultLabel*)country
{
    return _country;
}

- (MVSearchResultLabel*)postal
{
    return _postal;
}

- (MVSearchResultLabel*)city
{
    return _city;
}

- (MVSearchResultLabel*)street
{
    return _street;
}

- (MVSearchResultLabel*)leftNumber
{
    return _leftNumber;
}

- (MVSearchResultLabel*)rightNumber
{
    return _rightNumber;
}

- (MVSearchResultLabel*)builtUpArea
{
    return _builtUpArea;
}

- (MVSearchResultLabel*)addressPoint
{
    return _addressPoint;
}

- (MVSearchResultLabel*)postalAddress
{
    return _postalAddress;
}

- (MVSearchResultLabel*)poiCategory
{
    return _poiCategory;
}

- (MVSearchResultLabel*)poiCategoryGroup
{
    return _poiCategoryGroup;
}

- (MVSearchResultLabel*)poi
{
    return _poi;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"\nCountry: %@\nPostal: %@\nCity: %@\nStreet: %@\nPostalAddress: %@\n"
                                      @"AddressPoint: %@\nPoi: %@\nPoiCategory: %@\nPoiCategoryGroup %@\n"
                                      @"LeftNumber: %@\nRighNumber: %@\nBuiltUpArea: %@\n",
                                      [_country value], [_postal value], [_city value], [_street value],
                                      [_postalAddress value], [_addressPoint value], [_poi value], [_poiCategory value],
                                      [_poiCategoryGroup value], [_leftNumber value], [_rightNumber value],
                                      [_builtUpArea value]];
}

@end

@implementation MVCustomSearchResultLabels

- (instancetype)initWithSearchResultNames:(const std::array<std::string, 2>&)names
                               highlights:(const std::array<Morva::Search::Highlights, 2>&)highlights
{
    if (!(self = [super init]))
        return nil;
    _title = Label(names, highlights, 0);
    _secondaryTitle = Label(names, highlights, 1);
    return self;
}

- (void)dealloc
{
    [_title release];
    [_secondaryTitle release];
    [super dealloc];
}

- (MVSearchResultLabel*)title
{
    return _title;
}

- (MVSearchResultLabel*)secondaryTitle
{
    return _secondaryTitle;
}

@end
