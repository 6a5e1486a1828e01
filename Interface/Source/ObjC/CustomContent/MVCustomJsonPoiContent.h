#pragma once

// An application's POIs from a custom POI JSON file, on the maps and in the search from the moment it is made, until
// it is unloaded: drawn with the maps' POIs, picked and completed into places like them, found by text search as
// custom POI results whose payload holds the POI's id. The icons of its POIs are asked of its data source, held
// weakly. Main thread.
//
//   MVCustomJsonPoiContent* kiosks = [[MVCustomJsonPoiContent alloc] initWithContentsOfFile:@"poi/kiosks.json"];
//   [kiosks setIconsDataSource:self];
//   ...
//   [kiosks unload];

#import "ObjC/CustomContent/MVCustomContent.h"
#import "ObjC/CustomContent/MVCustomContentIconsDataSource.h"
#import "ObjCRuntime/WeakReference.h"

#include "Core/CustomContent/JSONPoiProvider.h"

#include <memory>

@class NSString;

@interface MVCustomJsonPoiContent : MVCustomContent
{
    ObjCRuntime::WeakReference _iconsDataSource;
    std::shared_ptr<Morva::CustomContent::JSONPoiProvider> _ptrJsonContainer;
}

// Reads the file (a path of the engine's file layer) on the engine thread and waits for it. Loading a file again
// replaces the content loaded from it before. The object is returned also when the file does not load: then it holds
// no content (ptrJsonContainer is empty) and the log says why.
- (instancetype)initWithContentsOfFile:(NSString*)path;

- (id<MVCustomContentIconsDataSource>)iconsDataSource;
- (void)setIconsDataSource:(id<MVCustomContentIconsDataSource>)dataSource;
- (std::shared_ptr<Morva::CustomContent::JSONPoiProvider>)ptrJsonContainer;
- (void)setPtrJsonContainer:(std::shared_ptr<Morva::CustomContent::JSONPoiProvider>)container;

// Takes the POIs off the maps and out of the search, and lets the content go; nothing once it is off, or for content
// that did not load.
- (void)unload;
@end
