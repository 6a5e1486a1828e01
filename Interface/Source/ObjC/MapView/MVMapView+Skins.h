#pragma once

// The look of an MVMapView: the renderer's skins (named style sets) that exist and are active, which categories of
// the map's layers are drawn, and the view's own warning markers while navigation runs (the speed limit, the next
// speed camera, the arrows of a dangerous turn), each shown until hidden. Nothing is kept in the view: all of it
// lives in the engine's view and ends with it. The markers' pictures come from the framework's bundle ("Icons"),
// read once for every view of the process on a thread of their own.
//
//   [map setActiveSkins:[NSArray arrayWithObject:@"night"]];
//   [map setVisibility:NO forMapLayerCategories:[NSArray arrayWithObject:[NSNumber numberWithInteger:MVMapLayerCategoryPOIs]]];

#import "ObjC/MapView/MVMapView.h"

typedef NS_ENUM(NSInteger, MVMapLayerCategory) {
    MVMapLayerCategoryAddressPoints = 0,
    MVMapLayerCategoryCityNames = 1,
    MVMapLayerCategoryCountryNames = 2,
    MVMapLayerCategoryBorders = 3,
    MVMapLayerCategoryLandUse = 4,
    MVMapLayerCategoryCityBlocks = 5,
    MVMapLayerCategoryLabelCollections = 6,
    MVMapLayerCategoryGlobe = 7,
    MVMapLayerCategoryJunctions = 8,
    MVMapLayerCategoryLandmarks = 9,
    MVMapLayerCategoryMapObjects = 10,
    MVMapLayerCategoryPOIs = 11,
    MVMapLayerCategoryRoads = 12,
    MVMapLayerCategoryRoute = 13,
    MVMapLayerCategorySky = 14,
    MVMapLayerCategorySpeedCameras = 15,
    MVMapLayerCategorySmartLabels = 16,
    MVMapLayerCategoryTerrain = 17,
    MVMapLayerCategoryTraffic = 18,
    MVMapLayerCategoryPositionIndicator = 19,
    MVMapLayerCategorySpeedLimitWarning = 20,
    MVMapLayerCategorySpeedCameraWarning = 21,
    MVMapLayerCategoryTurnWarnings = 22,
};

@interface MVMapView (Skins)
// The names of the skins a view may use, in the engine's order; waits for the engine.
- (NSArray*)availableSkins;
// The names of the active skins, in order; waits for the engine, so it answers what setActiveSkins: set.
- (NSArray*)activeSkins;
// NSStrings, in order; an empty array is passed on as it is.
- (void)setActiveSkins:(NSArray*)skins;
// NSNumbers of MVMapLayerCategory values, applied in order; a value outside the table raises
// NSInternalInconsistencyException ("Unhandled MVMapLayerCategory value - N") there, those before it applied.
- (void)setVisibility:(BOOL)visible forMapLayerCategories:(NSArray*)categories;
// The marker of the current position and its accuracy circle: made with the view, answering nothing once
// releaseSdkView has destroyed the map view.
- (MVMapPositionIndicator*)positionIndicator;
@end
