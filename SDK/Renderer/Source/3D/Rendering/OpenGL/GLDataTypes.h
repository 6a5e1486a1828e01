#pragma once

#include "Renderer/Source/3D/Resources/Types/C3DTypes.h"

#include "PAL/Graphics/GL/CLowGL.h"

#include <utility>

namespace Renderer
{
// The renderer's data types as GL types, used both ways.
struct TGLDataType
{
    // The first data type of the GL type in table order (GL_UNSIGNED_INT gives DtUInt); DtUnknown for none.
    static Library::C3DTypes::EDataType GetType(unsigned int glType);

    static const std::pair<Library::C3DTypes::EDataType, GLenum> ms_arrGLDataType[];
};

// The renderer's primitives as GL primitives.
struct TGLPrimitiveType
{
    static GLenum Get(Library::C3DTypes::EPrimitiveType primitive);

    static const GLenum ms_arrGLPrimitiveType[];
};
}  // namespace Renderer
