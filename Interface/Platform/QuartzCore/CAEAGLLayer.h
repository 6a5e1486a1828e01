#pragma once

#import "QuartzCore/CALayer.h"

#include "CoreGraphics/CGImage.h"
#include "PAL/Graphics/GL/HostView.h"

#include <memory>

struct CAEAGLLayerSurface;

// The OpenGL ES layer that a view's content is drawn into. To the engine's graphics layer it is a host view
// (PAL/Graphics/GL/HostView.h) of the layer's pixel size, its bounds × contentsScale truncated toward zero, into
// which the engine presents each frame from its own thread. With presentsWithTransaction, each presentation is
// bracketed by willPresentRenderbuffer and didPresentRenderbuffer sent to the layer's delegate (its view) when the
// delegate responds to them, on the presenting thread, in an autorelease pool. The last frame can be taken as an
// image (written as PNG through UIKit's UIImagePNGRepresentation).
@interface CAEAGLLayer : CALayer
{
    std::unique_ptr<CAEAGLLayerSurface> _surface;
}

- (BOOL)presentsWithTransaction;
- (void)setPresentsWithTransaction:(BOOL)presentsWithTransaction;

// What the engine draws for; it lives as long as the layer. Its size and presentation are safe on any thread.
- (PAL::Graphics::IHostView&)hostView;
// The last frame presented, a new image that the caller releases; null before the first.
- (CGImageRef)copyPresentedImage;
@end
