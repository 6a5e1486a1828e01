#pragma once

#include <cstdint>
#include <vector>

namespace PAL::Graphics
{
// A picture handed to a host view: RGBA, 8 bits a channel, top row first, rows packed.
struct TPresentedImage
{
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    std::vector<uint8_t> vecPixels;
};

// What the engine needs of the view it draws for, in place of the mobile view protocol: the view's size in pixels,
// and the sink that receives each presented frame.
class IHostView
{
public:
    virtual ~IHostView() = default;
    virtual void GetPixelSize(int32_t& width, int32_t& height) const = 0;
    virtual void Present(TPresentedImage image) = 0;
};
}  // namespace PAL::Graphics
