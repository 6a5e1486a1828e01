#pragma once

// What the application's favorites and custom POIs share (MVSearchFavorite.h, MVSearchCustomPoi.h): beside the title
// a subtitle that the search finds too, and a position.

#import "ObjC/Position/MVGeoCoordinate.h"
#import "ObjC/Search/MVSearchRecord.h"

@interface MVSearchPositionedRecord : MVSearchRecord
{
    NSString* _subTitle;
    MVGeoCoordinate* _position;
}

- (instancetype)initWithPosition:(MVGeoCoordinate*)position title:(NSString*)title subTitle:(NSString*)subTitle;

- (NSString*)subTitle;
- (void)setSubTitle:(NSString*)subTitle;
// Nil is stored as latitude 0, longitude 0.
- (MVGeoCoordinate*)position;
- (void)setPosition:(MVGeoCoordinate*)position;

// A record of the receiver's class (or of a subclass) with equal subtitles (both nil counts as equal), positions
// and titles; a nil title or position is equal to no other record.
- (BOOL)isEqual:(id)object;
- (NSUInteger)hash;
// "<Class: address> Title: ...\nSubtitle: ...\nPosition: {...}\nPayload: {...}\n"
- (NSString*)debugDescription;
@end
