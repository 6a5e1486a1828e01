#pragma once

#include "PAL/Graphics/GL/HostView.h"

#include <string>

namespace PAL::Graphics
{
// A host view of a fixed pixel size whose present sink writes each presented frame as a PNG file (the last one
// stays).
//
//   PAL::Graphics::CPngHostView view("frame.png", 256, 256);
//   renderer->CreateView(&view);   ...   target.Present();   // frame.png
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
    void Present(TPresentedImage image) override;
    // Whether the last presented frame was written.
    bool IsWritten() const { return m_bWritten; }

    // RGBA, top row first.
    static bool WritePng(const std::string& file, const TPresentedImage& image);

private:
    std::string m_strFile;
    int32_t m_nWidth;
    int32_t m_nHeight;
    bool m_bWritten = false;
};
}  // namespace PAL::Graphics
