#import "QuartzCore/CAEAGLLayer.h"

#import "ObjCRuntime/AutoreleasePool.h"

#include "CoreGraphics/CGBitmapContext.h"

#include <cstring>
#include <mutex>
#include <optional>

struct CAEAGLLayerSurface final : PAL::Graphics::IHostView
{
    mutable std::mutex mutex;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool presentsWithTransaction = false;
    id delegate = nil;  // the layer's, not retained
    std::optional<PAL::Graphics::TPresentedImage> last;

    void GetPixelSize(std::int32_t& pixelWidth, std::int32_t& pixelHeight) const override
    {
        std::lock_guard lock(mutex);
        pixelWidth = width;
        pixelHeight = height;
    }

    void Present(PAL::Graphics::TPresentedImage image) override
    {
        ObjCRuntime::AutoreleasePool pool;
        id bracketing = nil;
        {
            std::lock_guard lock(mutex);
            bracketing = presentsWithTransaction ? delegate : nil;
        }
        Send(bracketing, @selector(willPresentRenderbuffer));
        {
            std::lock_guard lock(mutex);
            last = std::move(image);
        }
        Send(bracketing, @selector(didPresentRenderbuffer));
    }

    static void Send(id receiver, SEL message)
    {
        if ([receiver respondsToSelector:message])
            [receiver performSelector:message];
    }
};

namespace
{
std::int32_t Pixels(CGFloat points, CGFloat scale)
{
    const CGFloat pixels = points * scale;
    return pixels > 0 && pixels < 1 << 30 ? static_cast<std::int32_t>(pixels) : 0;
}
}  // namespace

@implementation CAEAGLLayer

- (id)init
{
    self = [super init];
    if (self != nil)
        _surface = std::make_unique<CAEAGLLayerSurface>();
    return self;
}

- (void)updatePixelSize
{
    std::lock_guard lock(_surface->mutex);
    _surface->width = Pixels(CGRectGetWidth([self bounds]), [self contentsScale]);
    _surface->height = Pixels(CGRectGetHeight([self bounds]), [self contentsScale]);
}

- (void)setBounds:(CGRect)bounds
{
    [super setBounds:bounds];
    [self updatePixelSize];
}

- (void)setContentsScale:(CGFloat)scale
{
    [super setContentsScale:scale];
    [self updatePixelSize];
}

- (void)setDelegate:(id)delegate
{
    [super setDelegate:delegate];
    std::lock_guard lock(_surface->mutex);
    _surface->delegate = delegate;
}

- (BOOL)presentsWithTransaction
{
    std::lock_guard lock(_surface->mutex);
    return _surface->presentsWithTransaction;
}

- (void)setPresentsWithTransaction:(BOOL)presentsWithTransaction
{
    std::lock_guard lock(_surface->mutex);
    _surface->presentsWithTransaction = presentsWithTransaction;
}

- (PAL::Graphics::IHostView&)hostView
{
    return *_surface;
}

- (CGImageRef)copyPresentedImage
{
    std::lock_guard lock(_surface->mutex);
    const std::optional<PAL::Graphics::TPresentedImage>& frame = _surface->last;
    if (!frame || frame->nWidth <= 0 || frame->nHeight <= 0 ||
        frame->vecPixels.size() != static_cast<std::size_t>(frame->nWidth) * frame->nHeight * 4)
        return nullptr;
    std::vector<std::uint8_t> pixels = frame->vecPixels;
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    CGContextRef context = CGBitmapContextCreate(pixels.data(), frame->nWidth, frame->nHeight, 8, frame->nWidth * 4,
                                                 space, kCGImageAlphaPremultipliedLast);
    CGImageRef image = CGBitmapContextCreateImage(context);
    CGContextRelease(context);
    CGColorSpaceRelease(space);
    return image;
}

@end
