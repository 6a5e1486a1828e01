#pragma once

#include "Renderer/Source/3D/Resources/Types/C3DTypes.h"

#include "PAL/Graphics/GL/CLowGL.h"

namespace Renderer
{
// Buffer-type masks (Library::C3DTypes::EBufferType bits) as GL attachment points and clear bits.
struct TGLBuffers
{
    // GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT, GL_STENCIL_ATTACHMENT as the mask names them; a static list
    // overwritten by the next call.
    static const GLenum* GetAttachmentsList(int& count, unsigned mask);
    static GLbitfield GetBuffersMask(unsigned mask);
    static GLenum GetAttachment(Library::C3DTypes::EBufferType type);
};

struct TGLFormat
{
    GLenum m_eInternal = 0;
    GLenum m_eFormat = 0;
    GLenum m_eType = 0;
    GLenum m_eRenderbuffer = 0;
};

// The GL values of the renderer's enumerations.
GLenum GLFunction(int function);
GLenum GLOperation(int operation);
GLenum GLWrapping(Library::C3DTypes::ETextureWrappingMode mode);
// Minification and magnification filters.
void GLFiltering(Library::C3DTypes::ETextureFilteringQuality quality, GLenum& minification, GLenum& magnification);
const TGLFormat& GLFormat(Library::C3DTypes::EPixelFormat format);
}  // namespace Renderer
