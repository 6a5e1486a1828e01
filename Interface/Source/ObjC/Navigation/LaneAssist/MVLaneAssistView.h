#pragma once

// The lanes of the next junction while navigation runs, as a view an application puts in its view hierarchy: the
// engine draws them into the view's OpenGL ES layer on its own thread, following navigation by itself, from the
// view's initialiser until releaseSdkView (or its deallocation). A view made while the framework does not run draws
// nothing. Main thread.
//
//   MVLaneAssistView* lanes = [[MVLaneAssistView alloc] initWithFrame:CGRectMake(0, 0, 320, 80)];
//   [window addSubview:lanes];
//   ...
//   [lanes release];   // the engine's view goes with it

#import "QuartzCore/CAEAGLLayer.h"
#import "UIKit/UIView.h"

#include "Core/Map/LaneAssist/LaneAssistView.h"

@class NSArray;
@class NSValue;

@interface MVLaneAssistView : UIView
{
    Morva::Map::LaneAssistView* _ptrSdkView;
    CGSize _pixelSize;
    CAEAGLLayer* _eaglLayer;
}

// A CAEAGLLayer.
+ (Class)layerClass;
// The views whose engine view was made and that are not yet deallocated, in the order they were made.
+ (NSArray*)allLaneAssistViews;
// releaseSdkView on every view: the framework's shutdown. The views stay listed.
+ (void)releaseAllViews;

- (id)initWithFrame:(CGRect)frame;
// Makes the engine's view on this one (again: the one before goes), at the main screen's scale.
- (void)createSdkView;
// Deletes the engine's view now (after what was queued for it); the view itself stays, drawing nothing. Nothing
// without one.
- (void)releaseSdkView;

// What the engine's graphics layer asks of its native view: the drawing size in pixels (an NSValue of a CGSize, the
// bounds times the content scale) and the layer it draws into.
- (NSValue*)pixelSize;
- (CAEAGLLayer*)eaglLayer;
- (void)setPixelSize;
@end
