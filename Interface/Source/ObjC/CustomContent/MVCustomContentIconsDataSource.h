#pragma once

#import <Foundation/NSObject.h>

@class MVCustomContent;
@class NSString;
@class UIImage;

// Where content gets the icon images of its POIs, asked on the main thread, one icon at a time.
@protocol MVCustomContentIconsDataSource <NSObject>
// The image of the icon the content's file names by the identifier; nil for none.
- (UIImage*)MVCustomContent:(MVCustomContent*)content iconForIdentifier:(NSString*)identifier;
@end
