/*
 * Turns the renderer's enumerations and buffer masks into the values GL calls expect. The
 * functions keep no state between calls except the attachment list, which lives in a static array.
 * Small enumerations go through a switch or arithmetic, stencil operations and pixel formats
 * through tables indexed by the enumeration's number, so the row order must match the enumeration.
 * Compressed formats fill only the internal format of their row and leave format, type and
 * renderbuffer format zero. Inputs out of range end in a default instead of an error.
 */
#include "Renderer/Source/3D/Rendering/OpenGL/GLTables.h"

namespace Renderer
{
namespace
{
using Library::C3DTypes;

// GLES headers lack the desktop and vendor names of a few formats.
constexpr GLenum kBGR = 0x80E0;
constexpr GLenum kBGRA = 0x80E1;
constexpr GLenum kRGB8 = 0x8051;
constexpr GLenum kRGBA8 = 0x8058;
constexpr GLenum kDepth32 = 0x81A7;
constexpr GLenum kDXT1 = 0x83F0;
constexpr GLenum kDXT3 = 0x83F2;
constexpr GLenum kDXT5 = 0x83F3;
constexpr GLenum kATC = 0x8C92;
constexpr GLenum kATCExplicit = 0x8C93;
constexpr GLenum kATCInterpolated = 0x87EE;
constexpr GLenum kETC1 = 0x8D64;
constexpr GLenum kPVRTC4RGB = 0x8C00;
constexpr GLenum kPVRTC2RGB = 0x8C01;
constexpr GLenum kPVRTC4RGBA = 0x8C02;
constexpr GLenum kPVRTC2RGBA = 0x8C03;

// clang-format off
const TGLFormat kFormats[] = {
    {GL_RGB, GL_RGB, GL_UNSIGNED_BYTE, kRGB8},
    {GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE, kRGBA8},
    {GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, GL_RGB565},
    {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, GL_RGB5_A1},
    {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, GL_RGBA4},
    {kBGR, kBGR, GL_UNSIGNED_BYTE, 0},
    {kBGRA, kBGRA, GL_UNSIGNED_BYTE, 0},
    {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, GL_DEPTH_COMPONENT16},
    {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, GL_DEPTH_COMPONENT24},
    {kDepth32, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, kDepth32},
    {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, GL_DEPTH24_STENCIL8},
    {GL_STENCIL_INDEX8, GL_STENCIL_INDEX8, GL_UNSIGNED_BYTE, GL_STENCIL_INDEX8},
    {GL_ALPHA, GL_ALPHA, GL_UNSIGNED_BYTE, 0},
    {GL_LUMINANCE_ALPHA, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, 0},
    {kDXT1, 0, 0, 0}, {kDXT3, 0, 0, 0}, {kDXT5, 0, 0, 0},
    {kATC, 0, 0, 0}, {kATCExplicit, 0, 0, 0}, {kATCInterpolated, 0, 0, 0},
    {kETC1, 0, 0, 0},
    {kPVRTC4RGB, 0, 0, 0}, {kPVRTC2RGB, 0, 0, 0}, {kPVRTC4RGBA, 0, 0, 0}, {kPVRTC2RGBA, 0, 0, 0},
    {GL_RED, GL_RED, GL_BYTE, 0}, {GL_RED, GL_RED, GL_SHORT, 0}, {GL_RED, GL_RED, GL_INT, 0},
    {GL_RED, GL_RED, GL_UNSIGNED_BYTE, 0}, {GL_RED, GL_RED, GL_UNSIGNED_SHORT, 0}, {GL_RED, GL_RED, GL_UNSIGNED_INT, 0},
    {0, 0, 0, 0},
};
// clang-format on
}  // namespace

// The combined depth-and-stencil bit expands to two separate entries: BColor | BDepthAndStencil
// gives a count of 3, with colour, depth and stencil in that order.
const GLenum* TGLBuffers::GetAttachmentsList(int& count, unsigned mask)
{
    // Three entries are enough, since each test below adds at most one, even when BDepth and
    // BDepthAndStencil are both set.
    static GLenum s_list[3];
    count = 0;
    if ((mask & C3DTypes::BColor) != 0)
        s_list[count++] = GL_COLOR_ATTACHMENT0;
    if ((mask & (C3DTypes::BDepth | C3DTypes::BDepthAndStencil)) != 0)
        s_list[count++] = GL_DEPTH_ATTACHMENT;
    if ((mask & (C3DTypes::BStencil | C3DTypes::BDepthAndStencil)) != 0)
        s_list[count++] = GL_STENCIL_ATTACHMENT;
    return s_list;
}

// Follows the same bit rules as GetAttachmentsList; a mask with none of the known bits gives 0,
// which clears nothing.
GLbitfield TGLBuffers::GetBuffersMask(unsigned mask)
{
    GLbitfield bits = 0;
    if ((mask & C3DTypes::BColor) != 0)
        bits |= GL_COLOR_BUFFER_BIT;
    if ((mask & (C3DTypes::BDepth | C3DTypes::BDepthAndStencil)) != 0)
        bits |= GL_DEPTH_BUFFER_BIT;
    if ((mask & (C3DTypes::BStencil | C3DTypes::BDepthAndStencil)) != 0)
        bits |= GL_STENCIL_BUFFER_BIT;
    return bits;
}

// Takes one buffer type, not a mask: a combination such as BColor | BDepth matches no case and
// falls to the colour attachment. Depth with stencil is a single attachment point here, where the
// list above names two.
GLenum TGLBuffers::GetAttachment(C3DTypes::EBufferType type)
{
    switch (type)
    {
    case C3DTypes::BDepth:
        return GL_DEPTH_ATTACHMENT;
    case C3DTypes::BStencil:
        return GL_STENCIL_ATTACHMENT;
    case C3DTypes::BDepthAndStencil:
        return GL_DEPTH_STENCIL_ATTACHMENT;
    default:
        return GL_COLOR_ATTACHMENT0;
    }
}

GLenum GLFunction(int function)
{
    // GL numbers its comparison functions consecutively from GL_NEVER (0x0200) to GL_ALWAYS
    // (0x0207), so the function's number serves as an offset: 3 gives 0x0203, GL_LEQUAL.
    return function >= C3DTypes::FtNever && function <= C3DTypes::FtAlways ? GL_NEVER + static_cast<GLenum>(function)
                                                                            : GL_ALWAYS;
}

GLenum GLOperation(int operation)
{
    // GL's stencil operations are not consecutive numbers, hence a table: operation 4 gives
    // GL_INCR_WRAP. The bound of 8 below must grow with the table.
    static const GLenum kOperations[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_INCR_WRAP,
                                         GL_DECR, GL_DECR_WRAP, GL_INVERT};
    return operation >= 0 && operation < 8 ? kOperations[operation] : GL_KEEP;
}

GLenum GLWrapping(C3DTypes::ETextureWrappingMode mode)
{
    switch (mode)
    {
    case C3DTypes::TwmClampToEdge:
        return GL_CLAMP_TO_EDGE;
    case C3DTypes::TwmMirroredRepeat:
        return GL_MIRRORED_REPEAT;
    default:
        return GL_REPEAT;
    }
}

void GLFiltering(C3DTypes::ETextureFilteringQuality quality, GLenum& minification, GLenum& magnification)
{
    // Magnification never reads mipmaps, so it knows only nearest and linear.
    magnification = quality == C3DTypes::TfqNone ? GL_NEAREST : GL_LINEAR;
    switch (quality)
    {
    case C3DTypes::TfqNone:
        minification = GL_NEAREST;
        break;
    case C3DTypes::TfqLinear:
        minification = GL_LINEAR;
        break;
    case C3DTypes::TfqBilinear:
        // Linear within the nearest mipmap level; the default case also blends between two levels.
        minification = GL_LINEAR_MIPMAP_NEAREST;
        break;
    default:
        minification = GL_LINEAR_MIPMAP_LINEAR;
        break;
    }
}

// The reference points into the constant table and stays valid for the whole run. A format outside
// the range shares the row of PfUnknown.
const TGLFormat& GLFormat(C3DTypes::EPixelFormat format)
{
    return format >= 0 && format <= C3DTypes::PfUnknown ? kFormats[format] : kFormats[C3DTypes::PfUnknown];
}
}  // namespace Renderer
