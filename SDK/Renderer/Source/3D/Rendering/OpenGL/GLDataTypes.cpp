/*
 * Maps between the renderer's own enumerations and GL's through two constant tables. Data types go
 * from GL to the renderer by a linear search of pairs, which is how the attributes and uniforms
 * reported by a linked program get their types. Primitives go the other way by plain indexing, so
 * that table's order must follow the numbering of EPrimitiveType. Neither lookup fails: an
 * unmatched input yields a fallback value.
 */
#include "Renderer/Source/3D/Rendering/OpenGL/GLDataTypes.h"

#include <algorithm>
#include <iterator>

namespace Renderer
{
namespace
{
using Library::C3DTypes;
}  // namespace

// clang-format off
const std::pair<C3DTypes::EDataType, GLenum> TGLDataType::ms_arrGLDataType[] = {
    {C3DTypes::DtFloat, GL_FLOAT}, {C3DTypes::DtFloatVec2, GL_FLOAT_VEC2}, {C3DTypes::DtFloatVec3, GL_FLOAT_VEC3},
    {C3DTypes::DtFloatVec4, GL_FLOAT_VEC4},
    {C3DTypes::DtFixed, GL_FIXED},
    {C3DTypes::DtInt, GL_INT}, {C3DTypes::DtIntVec2, GL_INT_VEC2}, {C3DTypes::DtIntVec3, GL_INT_VEC3},
    {C3DTypes::DtIntVec4, GL_INT_VEC4},
    {C3DTypes::DtUInt, GL_UNSIGNED_INT}, {C3DTypes::DtUIntVec2, GL_UNSIGNED_INT_VEC2},
    {C3DTypes::DtUIntVec3, GL_UNSIGNED_INT_VEC3}, {C3DTypes::DtUIntVec4, GL_UNSIGNED_INT_VEC4},
    {C3DTypes::DtBool, GL_BOOL}, {C3DTypes::DtBoolVec2, GL_BOOL_VEC2}, {C3DTypes::DtBoolVec3, GL_BOOL_VEC3},
    {C3DTypes::DtBoolVec4, GL_BOOL_VEC4},
    {C3DTypes::DtFloatMat2, GL_FLOAT_MAT2}, {C3DTypes::DtFloatMat3, GL_FLOAT_MAT3}, {C3DTypes::DtFloatMat4, GL_FLOAT_MAT4},
    {C3DTypes::DtByte, GL_UNSIGNED_BYTE}, {C3DTypes::DtWord, GL_UNSIGNED_SHORT}, {C3DTypes::DtDword, GL_UNSIGNED_INT},
    {C3DTypes::DtTexture2D, GL_SAMPLER_2D},
};
// clang-format on

const GLenum TGLPrimitiveType::ms_arrGLPrimitiveType[] = {GL_POINTS,         GL_LINE_STRIP,   GL_LINE_LOOP,
                                                          GL_LINES,          GL_TRIANGLE_STRIP, GL_TRIANGLE_FAN,
                                                          GL_TRIANGLES};

C3DTypes::EDataType TGLDataType::GetType(unsigned int glType)
{
    // The search compares the second member of a pair: GL_SAMPLER_2D stops at the last row and
    // gives DtTexture2D.
    const auto* found = std::find_if(std::begin(ms_arrGLDataType), std::end(ms_arrGLDataType),
                                     [glType](const auto& entry) { return entry.second == glType; });
    return found != std::end(ms_arrGLDataType) ? found->first : C3DTypes::DtUnknown;
}

GLenum TGLPrimitiveType::Get(C3DTypes::EPrimitiveType primitive)
{
    // A negative value becomes a huge index here, so the single upper-bound test below rejects
    // both ends.
    const auto index = static_cast<size_t>(primitive);
    return index < std::size(ms_arrGLPrimitiveType) ? ms_arrGLPrimitiveType[index] : GL_TRIANGLES;
}
}  // namespace Renderer
