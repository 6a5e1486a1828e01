#pragma once

#include "PAL/Graphics/GL/HostView.h"

#include <string>
#include <utility>

namespace PAL::Graphics
{
// A host view of a fixed pixel size that keeps the last presented frame and writes it as a PNG file when asked, so
// that writing the file is no part of the frame's time.
//
//   PAL::Graphics::CPngHostView view("frame.png", 256, 256);
//   renderer->CreateView(&view);   ...   target.Present();   view.Write();   // frame.png
class CPngHostView : public IHostView
{
public:
    CPngHostView(std::string file, int32_t width, int32_t height)
        : m_strFile(std::move(file)), m_nWidth(width), m_nHeight(height)
    {
    }

    void GetPixelSize(int32_t& width, int32_t& height) const override
    {
        width = m_nWidth;
        height = m_nHeight;
    }
    void Present(TPresentedImage image) override { m_Last = std::move(image); }
    // Writes the last presented frame; false when none was presented or the file cannot be written.
    bool Write() const { return WritePng(m_strFile, m_Last); }
    // The same to another file: one of a row of frames.
    bool WriteTo(const std::string& file) const { return WritePng(file, m_Last); }

    // RGBA, top row first.
    static bool WritePng(const std::string& file, const TPresentedImage& image);

private:
    std::string m_strFile;
    int32_t m_nWidth;
    int32_t m_nHeight;
    TPresentedImage m_Last;
};
}  // namespace PAL::Graphics
