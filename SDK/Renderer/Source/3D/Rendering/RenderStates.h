#pragma once

namespace Renderer
{
// The render-state numbers of the renderer's state front; the comment names the value type. The numbers are fixed
// by the callers (skins and layers set states by number).
enum ERenderState : int
{
    RsBlend = 0,               // bool
    RsAlphaTest = 1,           // bool
    RsAlphaReference = 2,      // float
    RsDepthTest = 3,           // bool
    RsCullFace = 4,            // bool
    RsLineSmooth = 5,          // bool
    RsPointSmooth = 6,         // bool
    RsDither = 7,              // bool
    RsMultisample = 8,         // bool
    RsDepthWrite = 9,          // bool
    RsDepthFunction = 10,      // int, Library::C3DTypes::EFunctionType
    RsDepthRange = 11,         // Library::Point2 (near, far)
    RsStencilTest = 12,        // bool
    RsStencilWriteMask = 13,   // unsigned
    RsStencilFunction = 14,    // unsigned, EFunctionType
    RsStencilFunctionMask = 15,  // unsigned
    RsStencilReference = 16,   // unsigned
    RsStencilFail = 17,        // unsigned, Library::C3DTypes::EOperationType
    RsStencilDepthFail = 18,   // unsigned, EOperationType
    RsStencilPass = 19,        // unsigned, EOperationType
    RsScissorTest = 20,        // bool
    RsScissorRect = 21,        // Library::CRect in pixels, top-left origin; all zero: the whole target
    RsFrontFaceCCW = 22,       // bool
    RsFlatShading = 23,        // bool
    RsCurrentColor = 24,       // unsigned, packed red in the lowest byte
    RsLineWidth = 25,          // float
    RsPointSize = 26,          // float
    RsClearColor = 27,         // unsigned, packed red in the lowest byte
    RsColorWriteMask = 28,     // unsigned, bit 0 red, 1 green, 2 blue, 3 alpha
    RsMatrixMode = 32,         // int: 0 model-view, 1 projection, 2 texture
    RsStateCount = 54
};
}  // namespace Renderer
