#pragma once

// The detail texts of a place (its phone, opening hours, address, ...): for each field it has, the field's texts in
// their order. Immutable but for its fields; any thread.
//
//   NSArray* phones = [[place locationInfo] valuesForField:MVLocationInfoFieldPhone];   // nil: none

#import <Foundation/NSObject.h>

#include "Core/Places/LocationInfo.h"

@class NSArray;
@class NSCoder;
@class NSDictionary;
@class NSNumber;
@class NSString;

// Numbered as Morva::Places::ELocationInfoField.
typedef NS_ENUM(NSInteger, MVLocationInfoField) {
    MVLocationInfoFieldName = 0,
    MVLocationInfoFieldAltName = 1,
    MVLocationInfoFieldAddress = 2,
    MVLocationInfoFieldPhone = 3,
    MVLocationInfoFieldMail = 4,
    MVLocationInfoFieldUrl = 5,
    MVLocationInfoFieldFax = 6,
    MVLocationInfoFieldImage = 7,
    MVLocationInfoFieldShortDesc = 8,
    MVLocationInfoFieldLongDesc = 9,
    MVLocationInfoFieldSubType = 10,
    MVLocationInfoFieldOpenHours = 11,
    MVLocationInfoFieldCosts = 12,
    MVLocationInfoFieldBookAdvis = 13,
    MVLocationInfoFieldCreditCards = 14,
    MVLocationInfoFieldBrandNames = 15,
    MVLocationInfoFieldNearTrain = 16,
    MVLocationInfoFieldRoomCount = 17,
    MVLocationInfoFieldDecor = 18,
    MVLocationInfoFieldBreakfast = 19,
    MVLocationInfoFieldTakeaways = 20,
    MVLocationInfoFieldDisabledAccess = 21,
    MVLocationInfoFieldHomeDelivery = 22,
    MVLocationInfoFieldConferences = 23,
    MVLocationInfoFieldCheckInOut = 24,
    MVLocationInfoFieldAccommodationType = 25,
    MVLocationInfoFieldHotelServices = 26,
    MVLocationInfoFieldSpecialFeatures = 27,
    MVLocationInfoFieldSeasonDate = 28,
    MVLocationInfoFieldRelevantPOIS = 29,
    MVLocationInfoFieldComments = 30,
    MVLocationInfoFieldRating = 31,
    MVLocationInfoFieldNonhotelCosts = 32,
    MVLocationInfoFieldStreet = 33,
    MVLocationInfoFieldPostal = 34,
    MVLocationInfoFieldHouseNum = 35,
    MVLocationInfoFieldCity = 36,
    MVLocationInfoFieldWikiDescription = 37,
    MVLocationInfoFieldGPS = 38,
};

@interface MVLocationInfo : NSObject <NSCoding>
{
    NSDictionary* _fields;
}

// Each field's texts that are UTF-8; a field outside the enumeration raises NSInvalidArgumentException
// "ELocationInfoField not handled in switch!".
- (instancetype)initWithLocationInfo:(const Morva::Places::LocationInfo&)info;
// The fields archived under "fields"; nil when the archive has none.
- (instancetype)initWithCoder:(NSCoder*)coder;
- (void)encodeWithCoder:(NSCoder*)coder;

// By the field's number (an NSNumber), an NSArray of NSString.
- (NSDictionary*)fields;
- (void)setFields:(NSDictionary*)fields;
// The field's texts; nil when the place has none.
- (NSArray*)valuesForField:(MVLocationInfoField)field;

// Equal to an MVLocationInfo (or subclass) with equal fields; two without fields are not equal.
- (BOOL)isEqual:(id)other;
// "\nFields: {\n", one "name:text,text\n" per field, "}\n".
- (NSString*)debugDescription;

// The key of a field in fields; a field outside the enumeration raises NSInvalidArgumentException.
+ (NSNumber*)keyForInfoField:(Morva::Places::ELocationInfoField)field;
// The constant's name; nil for a value outside the enumeration.
+ (NSString*)fieldTypeToString:(MVLocationInfoField)field;
@end
