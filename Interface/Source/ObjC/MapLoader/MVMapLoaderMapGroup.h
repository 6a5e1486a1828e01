#pragma once

// A group of the catalogue (a continent), whose packages -[MVMapLoader getMapPackagesForMapGroup:] lists.

#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>

#include "Core/MapLoader/MapPackage.h"

@interface MVMapLoaderMapGroup : NSObject
{
    NSString* _groupId;
    NSString* _title;
}

- (instancetype)initWithMapGroup:(const Morva::MapLoader::MapGroup&)group;
- (NSString*)groupId;
- (NSString*)title;
- (NSString*)debugDescription;
@end
