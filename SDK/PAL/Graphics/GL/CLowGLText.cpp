/*
 * Prepares text for a texture in one of two ways, chosen by whether info already holds pixel data:
 * draw into it, or measure the text and size the buffer.
 */
#include "PAL/Graphics/GL/CLowGL.h"

bool CLowGL::GlPrepareText(CLowFont::CFontTextureInfo& info, PAL::Graphics::HFONT__* font, const std::string& text,
                           const CLowFont::CStyle& style, int maxWidth, int maxHeight)
{
    if (info.m_pData != nullptr)
        return CLowFont::Font3DPrepareTextForTexture(font, text, style, info);
    // SizeBuffer runs only once FontGetTextArea has succeeded with info.m_Size. The maximum sizes
    // matter on this path alone.
    return CLowFont::FontGetTextArea(font, text, style, info.m_Size, maxWidth, maxHeight) &&
           CLowFont::SizeBuffer(info, style);
}
