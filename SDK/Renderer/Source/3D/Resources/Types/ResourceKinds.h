/*
 * Ties each kind of GPU object to the counting in CRendererResourceStateTemplate. A kind class
 * carries only static data and is passed to the template as its argument; the matching state class
 * inherits the constructor that takes size and type, and with it the counting. A new kind needs an
 * EType numbered from 0 without gaps, a kTypeCount, both counter arrays, and their definitions and
 * registrations in ResourceKinds.cpp.
 */
#pragma once

#include "Renderer/Source/3D/Resources/Types/CRendererResourceState.h"

#include <cstdint>

// The kinds of GPU objects the renderer counts, each with its types, its counters and its state class. The back
// end derives its own states (holding its object names) from these.
namespace Library
{
class CShaders : public Root::CBaseObject
{
    DECLARE_CLASS(Library::CShaders)

public:
    enum EType : int32_t
    {
        StVertex,
        StPixel,
        StProgram
    };
    // Has to equal the number of EType constants, as it sizes the arrays and bounds the template's
    // range check. If it were too small, states of the last types would go uncounted without any
    // error.
    static constexpr int kTypeCount = 3;
    static int32_t ms_nCount[kTypeCount];
    static int32_t ms_nSize[kTypeCount];
};

// The using declaration brings in the (size, type) constructor. The implicit default constructor
// stays available and leaves size and type at 0, so such a state changes no counter.
class CShaderState : public Renderer::CRendererResourceStateTemplate<CShaders>
{
    DECLARE_CLASS(Library::CShaderState)

public:
    using CRendererResourceStateTemplate::CRendererResourceStateTemplate;
};

class CTextures : public Root::CBaseObject
{
    DECLARE_CLASS(Library::CTextures)

public:
    // clang-format off
    enum EType : int32_t
    {
        // The values are array indexes, from 0 here to 16 for TtTextureAtlas. Each TtDecompressed
        // type lies 6 above its TtNonCompressed counterpart, for example 4 and 10 for the 565
        // pair.
        TtNonCompressed8888, TtNonCompressed888, TtNonCompressed4444, TtNonCompressed5551, TtNonCompressed565,
        TtCompressed, TtDecompressed8888, TtDecompressed888, TtDecompressed4444, TtDecompressed5551,
        TtDecompressed565, TtNormalmap, TtAlpha8, TtRenderTexture, TtHeightmap, TtText, TtTextureAtlas
    };
    // clang-format on
    static constexpr int kTypeCount = 17;
    // One past the last type: a pixel format without a texture type (counted nowhere).
    static constexpr EType kNoType = static_cast<EType>(kTypeCount);
    // kNoType (17) would index one past the end; the template's check type < kTypeCount keeps such
    // states out at both construction and destruction.
    static int32_t ms_nCount[kTypeCount];
    static int32_t ms_nSize[kTypeCount];
};

class CTextureState : public Renderer::CRendererResourceStateTemplate<CTextures>
{
    DECLARE_CLASS(Library::CTextureState)

public:
    using CRendererResourceStateTemplate::CRendererResourceStateTemplate;
};
}  // namespace Library

namespace Renderer
{
class CRenderBuffers : public Root::CBaseObject
{
    DECLARE_CLASS(Renderer::CRenderBuffers)

public:
    // These run from 0 to 3 and aren't interchangeable with C3DTypes::EBufferType, whose values
    // are 1, 2, 4 and 8. Passing BDepth (2) unconverted would count the buffer as RbStencil.
    enum EType : int32_t
    {
        RbColor,
        RbDepth,
        RbStencil,
        RbStencilAndStencil
    };
    static constexpr int kTypeCount = 4;
    static int32_t ms_nCount[kTypeCount];
    static int32_t ms_nSize[kTypeCount];
};

class CRenderBufferState : public CRendererResourceStateTemplate<CRenderBuffers>
{
    DECLARE_CLASS(Renderer::CRenderBufferState)

public:
    using CRendererResourceStateTemplate::CRendererResourceStateTemplate;
};

class CRenderTargets : public Root::CBaseObject
{
    DECLARE_CLASS(Renderer::CRenderTargets)

public:
    enum EType : int32_t
    {
        Rt
    };
    // With a single type, 0 is the only value that gets counted, and the kind's totals equal that
    // one entry.
    static constexpr int kTypeCount = 1;
    static int32_t ms_nCount[kTypeCount];
    static int32_t ms_nSize[kTypeCount];
};

class CRenderTargetState : public CRendererResourceStateTemplate<CRenderTargets>
{
    DECLARE_CLASS(Renderer::CRenderTargetState)

public:
    using CRendererResourceStateTemplate::CRendererResourceStateTemplate;
};

// Index and vertex data are counted apart but summed in the totals. Kilobytes are rounded down
// separately: 1536 bytes of each type give a summary of "3 kB(2)" but two lines of "1 kB(1)".
class CVertexBuffers : public Root::CBaseObject
{
    DECLARE_CLASS(Renderer::CVertexBuffers)

public:
    enum EType : int32_t
    {
        VbtIndex,
        VbtVertex
    };
    static constexpr int kTypeCount = 2;
    static int32_t ms_nCount[kTypeCount];
    static int32_t ms_nSize[kTypeCount];
};

class CVertexBufferState : public CRendererResourceStateTemplate<CVertexBuffers>
{
    DECLARE_CLASS(Renderer::CVertexBufferState)

public:
    using CRendererResourceStateTemplate::CRendererResourceStateTemplate;
};

class CDrawingStateCaches : public Root::CBaseObject
{
    DECLARE_CLASS(Renderer::CDrawingStateCaches)

public:
    enum EType : int32_t
    {
        Dsc
    };
    static constexpr int kTypeCount = 1;
    static int32_t ms_nCount[kTypeCount];
    // Kept in bytes, so small objects still add up; a total below 1024 is reported as 0 kB beside
    // its count.
    static int32_t ms_nSize[kTypeCount];
};

class CDrawingStateCacheState : public CRendererResourceStateTemplate<CDrawingStateCaches>
{
    DECLARE_CLASS(Renderer::CDrawingStateCacheState)

public:
    using CRendererResourceStateTemplate::CRendererResourceStateTemplate;
};
}  // namespace Renderer

// These stand after the classes because a nested enumeration can't be named before its class is
// defined.
DECLARE_ENUM(Library::CShaders::EType)
DECLARE_ENUM(Library::CTextures::EType)
DECLARE_ENUM(Renderer::CRenderBuffers::EType)
DECLARE_ENUM(Renderer::CRenderTargets::EType)
DECLARE_ENUM(Renderer::CVertexBuffers::EType)
DECLARE_ENUM(Renderer::CDrawingStateCaches::EType)
