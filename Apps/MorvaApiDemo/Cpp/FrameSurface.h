#pragma once

#include "PAL/Graphics/GL/HostView.h"

#include <cstdint>
#include <mutex>
#include <string>

namespace MorvaApiDemo
{
// The C++ flavour's native view: a drawing target of a fixed pixel size in memory that keeps the last frame the
// engine presented from its thread and counts them, so that the main thread can wait for frames and write one.
//
//   MorvaApiDemo::FrameSurface surface(1024, 768);
//   Morva::Map::MapView::CreateViewInstance(&surface, values, {});   ...   surface.WritePng("map.png");
class FrameSurface : public PAL::Graphics::IHostView
{
public:
    FrameSurface(int32_t width, int32_t height) : m_width(width), m_height(height) {}

    void GetPixelSize(int32_t& width, int32_t& height) const override
    {
        width = m_width;
        height = m_height;
    }
    void Present(PAL::Graphics::TPresentedImage image) override;

    // Any thread.
    uint64_t FramesPresented() const;
    // False before the first frame or when the file cannot be written.
    bool WritePng(const std::string& file) const;

private:
    const int32_t m_width;
    const int32_t m_height;
    mutable std::mutex m_lock;
    PAL::Graphics::TPresentedImage m_last;
    uint64_t m_frames = 0;
};
}  // namespace MorvaApiDemo
