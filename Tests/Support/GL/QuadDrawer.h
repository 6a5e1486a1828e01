#pragma once

#include "Renderer/Source/3D/Rendering/CRenderer.h"

#include <array>

namespace Library
{
class CTexture;
}

namespace MorvaTest
{
// Draws a texture, or a colour, into a pixel rectangle of the bound target with a program of its own, made through
// the renderer's shader states and fed through the shader pipeline's attribute mirrors from client memory.
class CQuadDrawer
{
public:
    explicit CQuadDrawer(Renderer::CRenderer& renderer);
    ~CQuadDrawer();
    CQuadDrawer(const CQuadDrawer&) = delete;
    CQuadDrawer& operator=(const CQuadDrawer&) = delete;

    bool IsReady() const { return m_bReady; }
    // left, top, right, bottom in pixels of a target of the given size, top-left origin.
    void Draw(const Library::CTexture& texture, const std::array<int, 4>& rect, int targetWidth, int targetHeight);

private:
    Renderer::CRenderer& m_Renderer;
    Library::CShaderState* m_pVertex = nullptr;
    Library::CShaderState* m_pPixel = nullptr;
    Library::CShaderState* m_pProgram = nullptr;
    bool m_bReady = false;
};
}  // namespace MorvaTest
