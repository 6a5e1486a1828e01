#pragma once

// A point quad tree over geographic coordinates: each node holds up to maxNodePoints points of its own region, and a
// node that is full divides into four children at the middle of its corners' longitudes and latitudes, to which the
// later points go (its own points stay). A node at depth 21 divides no more and takes every further point itself.
// Regions are compared on the engine's grid of 1e-5 degree with their edges inside, so a point on an edge between
// children goes to the first that contains it, in the order north-east, north-west, south-east, south-west. Not
// thread-safe: its user guards it.
//
//   MVQuadTree* tree = [[MVQuadTree alloc] initWithSdkRegion:world maxNodePoints:20];
//   [tree insertPoint:[[[MVQuadTreePoint alloc] initAtCoordinate:monaco withData:annotation] autorelease]];
//   NSArray* shown = [tree pointsInSdkRegion:visible];   // the annotations, or nil where the tree is not
//   [tree removeData:annotation atCoordinate:monaco];

#import <Foundation/NSObject.h>

#import "ObjC/MapView/QuadTree/MVQuadTreePoint.h"
#import "ObjC/Position/MVGeoBoundingBox.h"

#include "Core/Position/GeoBoundingBox.h"

@class NSArray;
@class NSMutableArray;
@class NSString;

@interface MVQuadTree : NSObject
{
    NSUInteger _maxNodePoints;
    NSUInteger _depth;
    Morva::Position::GeoBoundingBox _sdkRegion;
    MVQuadTree* _northWest;
    MVQuadTree* _northEast;
    MVQuadTree* _southWest;
    MVQuadTree* _southEast;
    NSMutableArray* _points;
}

// A root (depth 0) over the region. A nil region, which covers no place, or a capacity of 0 raises
// NSInvalidArgumentException.
- (instancetype)initWithRegion:(MVGeoBoundingBox*)region maxNodePoints:(NSUInteger)maxNodePoints;
- (instancetype)initWithSdkRegion:(const Morva::Position::GeoBoundingBox&)region
                    maxNodePoints:(NSUInteger)maxNodePoints;

// YES when stored; NO for nil or a point without a coordinate, and for a point outside the region of a node below the
// root. A point outside the root's region raises NSInternalInconsistencyException there.
- (BOOL)insertPoint:(MVQuadTreePoint*)point;
// Removes the first point that holds this very object (not an equal one), searching only the nodes whose region
// contains the coordinate, which must be the one the point was made with; a nil coordinate is in none. Children left
// all empty are dropped. YES when a point was removed.
- (BOOL)removeData:(id)data atCoordinate:(MVGeoCoordinate*)coordinate;
- (BOOL)removeData:(id)data atSdkCoordinate:(const Morva::Position::GeoCoordinates&)coordinate;
// The same searching every node: for a point whose object's place changed since.
- (BOOL)removeDataAnywhere:(id)data;
// The objects of the points inside the region: a node's own points first, then its children's in the order
// north-east, north-west, south-east, south-west; nil when the region misses this node's (or is not valid, or nil).
- (NSArray*)pointsInRegion:(MVGeoBoundingBox*)region;
- (NSArray*)pointsInSdkRegion:(const Morva::Position::GeoBoundingBox&)region;
// No point in this node nor below it.
- (BOOL)isEmpty;
// Makes the four children one level deeper, unless the node has them already.
- (void)divide;

- (NSUInteger)maxNodePoints;
- (NSUInteger)depth;
- (Morva::Position::GeoBoundingBox)sdkRegion;
// All four nil for a leaf.
- (MVQuadTree*)northWest;
- (MVQuadTree*)northEast;
- (MVQuadTree*)southWest;
- (MVQuadTree*)southEast;
// The node's own points, in the order they came (a copy).
- (NSArray*)points;
// "<MVQuadTree: 0x...> Points: (...)\n".
- (NSString*)debugDescription;
@end
