/*
 * Answers questions about pixel formats, data types and primitives by table lookup or switch, and
 * registers the enumerations by name. The four tables are indexed directly by enum value, so their
 * order has to follow C3DTypes.h: a constant added there needs its table entries at the same
 * position and its ENUM_CONST below. The functions keep no state, and each lookup checks its range
 * first, giving 0 or false for a value outside it.
 */
#include "Renderer/Source/3D/Resources/Types/C3DTypes.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Library
{
namespace
{
// clang-format off
constexpr uint32_t kPixelBits[] = {24, 32, 16, 16, 16, 24, 32, 16, 24, 32, 32, 8, 8, 0,
                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                   8, 16, 32, 8, 16, 32};
// Runs up to and including PfUnknown, so it has 32 entries, one more than kPixelBits. Alpha is
// independent of the pixel size: PfDXT3 (index 15) is true here although its size is 0 bits, while
// PfDXT1 (index 14) counts as having no alpha.
constexpr bool kPixelAlpha[] = {false, true, false, true, true, false, true, false, false, false, false, false,
                                true, true, false, true, true, false, true, true, false, false, false, true, true,
                                false, false, false, false, false, false, false};
// Bytes of one whole value, not of one component: DtFloatVec3 (index 2) takes 12. DtFloatMat2 and
// DtFloatMat3 take 32 and 48 bytes, room for 8 and 12 floats rather than the 4 and 9 of tightly
// packed matrices.
constexpr uint32_t kDataBytes[] = {4, 8, 12, 16, 4, 8, 12, 16, 4, 8, 12, 16, 4, 8, 12, 16, 1, 2, 3, 4,
                                   32, 48, 64, 1, 2, 4, 1, 1, 0};
// Runs parallel to kDataBytes: bytes divided by count give the size of one base element, 12 / 3 =
// 4 for DtFloatVec3. DtWord and DtDword count as 2 and 4 single bytes.
constexpr uint32_t kDataCounts[] = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4,
                                    8, 12, 16, 1, 2, 4, 1, 1, 0};
// clang-format on
}  // namespace

uint32_t C3DTypes::GetPixelSize(EPixelFormat format)
{
    // The bound is PfUInt32, not PfUnknown, because kPixelBits ends there and PfUnknown would
    // index past it.
    return format >= 0 && format <= PfUInt32 ? kPixelBits[format] : 0;
}

bool C3DTypes::HasAlpha(EPixelFormat format)
{
    return format >= 0 && format <= PfUnknown && kPixelAlpha[format];
}

// Whatever isn't listed is colour, including the compressed formats and PfUnknown.
// BDepthAndStencil is 8, a value of its own and not BDepth | BStencil (2 | 4 = 6), so masking the
// result with BDepth doesn't detect a PfDepth24Stencil8 buffer.
C3DTypes::EBufferType C3DTypes::GetBufferType(EPixelFormat format)
{
    switch (format)
    {
    case PfDepth16:
    case PfDepth24:
    case PfDepth32:
        return BDepth;
    case PfDepth24Stencil8:
        return BDepthAndStencil;
    case PfStencil8:
        return BStencil;
    default:
        return BColor;
    }
}

// Divisions drop vertices that don't complete a primitive: 7 vertices make 3 lines or 2 triangles.
// Subtractions aren't clamped, so a line strip needs at least 1 vertex and a triangle strip or fan
// at least 2 for a result that isn't negative.
int C3DTypes::GetPrimitiveCount(int vertexCount, EPrimitiveType type)
{
    switch (type)
    {
    // A loop joins its last vertex to the first, so 4 vertices give 4 lines where a strip gives 3.
    case PtPoints:
    case PtLineLoop:
        return vertexCount;
    case PtLineStrip:
        return vertexCount - 1;
    case PtLines:
        return vertexCount / 2;
    // The first triangle takes three vertices and each further vertex adds one, so 6 vertices give
    // 4 triangles.
    case PtTriangleStrip:
    case PtTriangleFan:
        return vertexCount - 2;
    case PtTriangles:
        return vertexCount / 3;
    }
    // Reached only by a value outside EPrimitiveType, since the switch handles each constant.
    return 0;
}

uint32_t C3DTypes::GetDataTypeSize(EDataType type)
{
    return type >= 0 && type <= DtUnknown ? kDataBytes[type] : 0;
}

// Both data type functions accept DtUnknown, whose entry is 0 in either table, so a caller that
// divides size by count has to rule out 0 first.
uint32_t C3DTypes::GetDataTypeBaseTypeCount(EDataType type)
{
    return type >= 0 && type <= DtUnknown ? kDataCounts[type] : 0;
}
}  // namespace Library

BEGIN_REGISTER_CLASS(Library::C3DTypes, Root::CBaseObject)
END_REGISTER_CLASS()

// clang-format off
BEGIN_REGISTER_ENUM_IN_SCOPE(Library::C3DTypes::EDataType, "Library::C3DTypes")
ENUM_CONST(DtUnknown) ENUM_CONST(DtFloat) ENUM_CONST(DtFloatVec2) ENUM_CONST(DtFloatVec3) ENUM_CONST(DtFloatVec4)
ENUM_CONST(DtFixed) ENUM_CONST(DtFixedVec2) ENUM_CONST(DtFixedVec3) ENUM_CONST(DtFixedVec4)
ENUM_CONST(DtInt) ENUM_CONST(DtIntVec2) ENUM_CONST(DtIntVec3) ENUM_CONST(DtIntVec4)
ENUM_CONST(DtUInt) ENUM_CONST(DtUIntVec2) ENUM_CONST(DtUIntVec3) ENUM_CONST(DtUIntVec4)
ENUM_CONST(DtBool) ENUM_CONST(DtBoolVec2) ENUM_CONST(DtBoolVec3) ENUM_CONST(DtBoolVec4)
ENUM_CONST(DtFloatMat2) ENUM_CONST(DtFloatMat3) ENUM_CONST(DtFloatMat4)
ENUM_CONST(DtByte) ENUM_CONST(DtWord) ENUM_CONST(DtDword) ENUM_CONST(DtTexture2D) ENUM_CONST(DtSampler)
END_REGISTER_ENUM()

BEGIN_REGISTER_ENUM_IN_SCOPE(Library::C3DTypes::EPolygonMode, "Library::C3DTypes")
ENUM_CONST(PmFill) ENUM_CONST(PmLine) ENUM_CONST(PmPoint)
END_REGISTER_ENUM()

BEGIN_REGISTER_ENUM_IN_SCOPE(Library::C3DTypes::EPixelFormat, "Library::C3DTypes")
ENUM_CONST(PfRGB888) ENUM_CONST(PfRGBA8888) ENUM_CONST(PfRGB565) ENUM_CONST(PfRGBA5551) ENUM_CONST(PfRGBA4444)
ENUM_CONST(PfBGR888) ENUM_CONST(PfBGRA8888) ENUM_CONST(PfDepth16) ENUM_CONST(PfDepth24) ENUM_CONST(PfDepth32)
ENUM_CONST(PfDepth24Stencil8) ENUM_CONST(PfStencil8) ENUM_CONST(PfA8) ENUM_CONST(PfLA88)
ENUM_CONST(PfDXT1) ENUM_CONST(PfDXT3) ENUM_CONST(PfDXT5) ENUM_CONST(PfATC_RGB) ENUM_CONST(PfATC_RGBEA)
ENUM_CONST(PfATC_RGBIA) ENUM_CONST(PfETC_RGB) ENUM_CONST(PfPVRTC4_RGB) ENUM_CONST(PfPVRTC2_RGB)
ENUM_CONST(PfPVRTC4_RGBA) ENUM_CONST(PfPVRTC2_RGBA) ENUM_CONST(PfInt8) ENUM_CONST(PfInt16) ENUM_CONST(PfInt32)
ENUM_CONST(PfUInt8) ENUM_CONST(PfUInt16) ENUM_CONST(PfUInt32) ENUM_CONST(PfUnknown)
END_REGISTER_ENUM()

BEGIN_REGISTER_ENUM_IN_SCOPE(Library::C3DTypes::EPrimitiveType, "Library::C3DTypes")
ENUM_CONST(PtPoints) ENUM_CONST(PtLineStrip) ENUM_CONST(PtLineLoop) ENUM_CONST(PtLines)
ENUM_CONST(PtTriangleStrip) ENUM_CONST(PtTriangleFan) ENUM_CONST(PtTriangles)
END_REGISTER_ENUM()

BEGIN_REGISTER_ENUM_IN_SCOPE(Library::C3DTypes::EFunctionType, "Library::C3DTypes")
ENUM_CONST(FtNever) ENUM_CONST(FtLess) ENUM_CONST(FtEqual) ENUM_CONST(FtLequal) ENUM_CONST(FtGreater)
ENUM_CONST(FtNotequal) ENUM_CONST(FtGequal) ENUM_CONST(FtAlways)
END_REGISTER_ENUM()

BEGIN_REGISTER_ENUM_IN_SCOPE(Library::C3DTypes::EOperationType, "Library::C3DTypes")
ENUM_CONST(OtKeep) ENUM_CONST(OtZero) ENUM_CONST(OtReplace) ENUM_CONST(OtIncrement) ENUM_CONST(OtIncrementWrap)
ENUM_CONST(OtDecrement) ENUM_CONST(OtDecrementWrap) ENUM_CONST(OtInvert)
END_REGISTER_ENUM()

BEGIN_REGISTER_ENUM_IN_SCOPE(Library::C3DTypes::EBufferType, "Library::C3DTypes")
ENUM_CONST(BColor) ENUM_CONST(BDepth) ENUM_CONST(BStencil) ENUM_CONST(BDepthAndStencil)
END_REGISTER_ENUM()

BEGIN_REGISTER_ENUM_IN_SCOPE(Library::C3DTypes::ETextureFilteringQuality, "Library::C3DTypes")
ENUM_CONST(TfqNone) ENUM_CONST(TfqLinear) ENUM_CONST(TfqBilinear) ENUM_CONST(TfqTrilinear) ENUM_CONST(TfqAnisotropic)
END_REGISTER_ENUM()

BEGIN_REGISTER_ENUM_IN_SCOPE(Library::C3DTypes::ETextureWrappingMode, "Library::C3DTypes")
ENUM_CONST(TwmClampToEdge) ENUM_CONST(TwmRepeat) ENUM_CONST(TwmMirroredRepeat)
END_REGISTER_ENUM()

BEGIN_REGISTER_ENUM_IN_SCOPE(Library::C3DTypes::EAttribute, "Library::C3DTypes")
ENUM_CONST(AttPosition0) ENUM_CONST(AttPosition1) ENUM_CONST(AttTexCoord0) ENUM_CONST(AttTexCoord1)
ENUM_CONST(AttTexCoord2) ENUM_CONST(AttTexCoord3) ENUM_CONST(AttColor0) ENUM_CONST(AttNormal0)
END_REGISTER_ENUM()
// clang-format on
