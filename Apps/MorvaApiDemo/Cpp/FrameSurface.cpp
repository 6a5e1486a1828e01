/*
 * Keeps the newest presented frame and a frame count under one mutex, so that the count and the
 * image agree whichever thread asks.
 */
#include "MorvaApiDemo/Cpp/FrameSurface.h"

#include "PAL/Graphics/GL/CPngHostView.h"

#include <utility>

namespace MorvaApiDemo
{
void FrameSurface::Present(PAL::Graphics::TPresentedImage image)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    m_last = std::move(image);
    ++m_frames;
}

uint64_t FrameSurface::FramesPresented() const
{
    const std::lock_guard<std::mutex> hold(m_lock);
    return m_frames;
}

bool FrameSurface::WritePng(const std::string& file) const
{
    const std::lock_guard<std::mutex> hold(m_lock);
    // The lock is held during the writing, so a Present meanwhile waits.
    return m_frames > 0 && PAL::Graphics::CPngHostView::WritePng(file, m_last);
}
}  // namespace MorvaApiDemo
