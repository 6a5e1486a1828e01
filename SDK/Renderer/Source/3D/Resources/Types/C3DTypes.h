#pragma once

#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/Base/RTTIDeclare.h"

#include <cstdint>

namespace Library
{
// The renderer's shared enumerations (pixel formats, data types, buffer kinds, primitives, depth and stencil
// functions, texture filtering and wrapping, vertex attributes) and what every image, texture, buffer and stream
// asks about them. Every constant is registered as "Library::C3DTypes::" and its name.
//
//   uint32_t bits = Library::C3DTypes::GetPixelSize(Library::C3DTypes::PfRGB565);   // 16
//   bool compressed = Library::C3DTypes::IsCompressed(format);                       // PfDXT1 to PfPVRTC2_RGBA
class C3DTypes : public Root::CBaseObject
{
    DECLARE_CLASS(Library::C3DTypes)

public:
    // clang-format off
    enum EDataType : int32_t
    {
        DtFloat, DtFloatVec2, DtFloatVec3, DtFloatVec4,
        DtFixed, DtFixedVec2, DtFixedVec3, DtFixedVec4,
        DtInt, DtIntVec2, DtIntVec3, DtIntVec4,
        DtUInt, DtUIntVec2, DtUIntVec3, DtUIntVec4,
        DtBool, DtBoolVec2, DtBoolVec3, DtBoolVec4,
        DtFloatMat2, DtFloatMat3, DtFloatMat4,
        DtByte, DtWord, DtDword, DtTexture2D, DtSampler, DtUnknown
    };
    enum EPolygonMode : int32_t { PmFill, PmLine, PmPoint };
    enum EPixelFormat : int32_t
    {
        PfRGB888, PfRGBA8888, PfRGB565, PfRGBA5551, PfRGBA4444, PfBGR888, PfBGRA8888,
        PfDepth16, PfDepth24, PfDepth32, PfDepth24Stencil8, PfStencil8, PfA8, PfLA88,
        PfDXT1, PfDXT3, PfDXT5, PfATC_RGB, PfATC_RGBEA, PfATC_RGBIA, PfETC_RGB,
        PfPVRTC4_RGB, PfPVRTC2_RGB, PfPVRTC4_RGBA, PfPVRTC2_RGBA,
        PfInt8, PfInt16, PfInt32, PfUInt8, PfUInt16, PfUInt32, PfUnknown
    };
    enum EPrimitiveType : int32_t
    {
        PtPoints, PtLineStrip, PtLineLoop, PtLines, PtTriangleStrip, PtTriangleFan, PtTriangles
    };
    enum EFunctionType : int32_t { FtNever, FtLess, FtEqual, FtLequal, FtGreater, FtNotequal, FtGequal, FtAlways };
    enum EOperationType : int32_t
    {
        OtKeep, OtZero, OtReplace, OtIncrement, OtIncrementWrap, OtDecrement, OtDecrementWrap, OtInvert
    };
    enum EBufferType : int32_t { BColor = 1, BDepth = 2, BStencil = 4, BDepthAndStencil = 8 };
    enum ETextureFilteringQuality : int32_t { TfqNone, TfqLinear, TfqBilinear, TfqTrilinear, TfqAnisotropic };
    enum ETextureWrappingMode : int32_t { TwmClampToEdge, TwmRepeat, TwmMirroredRepeat };
    enum EAttribute : int32_t
    {
        AttPosition0, AttPosition1, AttTexCoord0, AttTexCoord1, AttTexCoord2, AttTexCoord3, AttColor0, AttNormal0
    };
    // clang-format on
    static constexpr int kAttributeCount = 8;

    // Bits per pixel; 0 for the compressed formats, PfLA88 and anything above PfUInt32.
    static uint32_t GetPixelSize(EPixelFormat format);
    static bool HasAlpha(EPixelFormat format);
    static bool IsCompressed(EPixelFormat format) { return format >= PfDXT1 && format <= PfPVRTC2_RGBA; }
    static EBufferType GetBufferType(EPixelFormat format);
    static int GetPrimitiveCount(int vertexCount, EPrimitiveType type);
    static uint32_t GetDataTypeSize(EDataType type);
    static uint32_t GetDataTypeBaseTypeCount(EDataType type);
};

// Channel masks of the colour formats that have them: red, green, blue, alpha.
inline constexpr uint32_t MaskRGB888[4] = {0xFF, 0xFF00, 0xFF0000, 0};
inline constexpr uint32_t MaskRGBA8888[4] = {0xFF, 0xFF00, 0xFF0000, 0xFF000000};
inline constexpr uint32_t MaskRGB565[4] = {0xF800, 0x07E0, 0x001F, 0};
inline constexpr uint32_t MaskRGBA5551[4] = {0xF800, 0x07C0, 0x003E, 0x0001};
inline constexpr uint32_t MaskRGBA4444[4] = {0xF000, 0x0F00, 0x00F0, 0x000F};
inline constexpr uint32_t MaskBGRA8888[4] = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
}  // namespace Library

DECLARE_ENUM(Library::C3DTypes::EDataType)
DECLARE_ENUM(Library::C3DTypes::EPolygonMode)
DECLARE_ENUM(Library::C3DTypes::EPixelFormat)
DECLARE_ENUM(Library::C3DTypes::EPrimitiveType)
DECLARE_ENUM(Library::C3DTypes::EFunctionType)
DECLARE_ENUM(Library::C3DTypes::EOperationType)
DECLARE_ENUM(Library::C3DTypes::EBufferType)
DECLARE_ENUM(Library::C3DTypes::ETextureFilteringQuality)
DECLARE_ENUM(Library::C3DTypes::ETextureWrappingMode)
DECLARE_ENUM(Library::C3DTypes::EAttribute)
