/*
 * Exercises the renderer logic that needs no graphics context: choosing a pixel format from a set,
 * parsing flag and format names, removing capabilities in Create, and the size and enum tables.
 * Create runs on a subclass whose Initialize copies in capabilities the test filled beforehand.
 * The suppression list, sample count and formats are statics of CRenderer that outlive a renderer
 * object, so the Create test sets what it depends on and zeroes the list afterwards.
 */
#include "Renderer/Source/3D/Rendering/OpenGL/CRendererGL2.h"
#include "Renderer/Source/3D/Rendering/RendererSettings.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using Library::C3DTypes;
using Renderer::CRenderer;

TEST(RendererCore, FormatChoice)
{
    struct Case
    {
        C3DTypes::EPixelFormat requested;
        C3DTypes::EPixelFormat window;
        CRenderer::FormatSet set;
        C3DTypes::EPixelFormat chosen;
        bool depth;
    };
    // The requested format wins if the set has it, then the window's. With neither present, the
    // colour choice is PfUnknown, as {PfA8} shows. The depth choice goes further: neither
    // PfDepth24Stencil8 nor PfDepth16 is in its set, yet PfDepth24 is picked.
    const Case cases[] = {
        {C3DTypes::PfRGBA8888, C3DTypes::PfRGB565, {}, C3DTypes::PfUnknown, false},
        {C3DTypes::PfRGBA8888, C3DTypes::PfRGB565, {C3DTypes::PfRGB565, C3DTypes::PfRGB888}, C3DTypes::PfRGB565, false},
        {C3DTypes::PfRGBA8888, C3DTypes::PfRGB565, {C3DTypes::PfRGBA8888}, C3DTypes::PfRGBA8888, false},
        {C3DTypes::PfRGBA8888, C3DTypes::PfRGB565, {C3DTypes::PfA8}, C3DTypes::PfUnknown, false},
        {C3DTypes::PfDepth24Stencil8, C3DTypes::PfDepth16, {C3DTypes::PfDepth24, C3DTypes::PfDepth32},
         C3DTypes::PfDepth24, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.chosen, c.depth ? CRenderer::ChooseDepthPixelFormat(c.requested, c.window, c.set)
                                    : CRenderer::ChooseColorPixelFormat(c.requested, c.window, c.set));
}

TEST(RendererCore, SuppressionItemsParse)
{
    struct Case
    {
        const char* text;
        uint32_t flags;
    };
    // Both | and , separate names, empty pieces are dropped, and an unknown name does not stop the
    // ones after it. RcS3TC is 0x80, so with RcPVRTC (0x200) it gives 0x280 and with RcETC (0x800)
    // 0x880.
    const Case cases[] = {
        {"", 0},
        {"RcS3TC|RcPVRTC", 0x280},
        {"Renderer::CRenderer::RcS3TC,RcPVRTC", 0x280},
        {" RcS3TC,,RcETC ", 0x880},
        {"RcNoSuchThing|RcATC", 0x400},
    };
    // One item serves all rows, so Parse must replace the flags. Adding to them would turn the
    // 0x880 row into 0xa80.
    Renderer::CSuppressedRenderedFlags item;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        item.Parse(Root::CString(c.text));
        EXPECT_EQ(c.flags, item.m_dwFlags);
    }
    Renderer::CColorBufferFormat format;
    format.Parse(Root::CString("  PfRGBA8888 "));
    EXPECT_TRUE(format.m_bValid);
    EXPECT_EQ(C3DTypes::PfRGBA8888, format.m_eFormat);
    // Without its Pf prefix the name is not recognised. m_eFormat keeps the earlier result, so
    // m_bValid has to be checked first.
    format.Parse(Root::CString("RGB565"));
    EXPECT_FALSE(format.m_bValid);
    EXPECT_EQ(C3DTypes::PfRGBA8888, format.m_eFormat);
}

// A renderer whose device is described by the test, to run Create's quirks and suppression without a context.
class CDescribedRenderer : public Renderer::CRendererGL2
{
public:
    bool Initialize(PAL::Graphics::IHostView*) override
    {
        m_bInitialized = true;
        m_Caps = ms_Caps;
        return true;
    }
    static TCaps ms_Caps;
};
CRenderer::TCaps CDescribedRenderer::ms_Caps;

TEST(RendererCore, CreateSuppressesCapabilities)
{
    struct Case
    {
        const char* vendor;
        const char* renderer;
        uint32_t caps;
        CRenderer::ECaps setting;
        uint32_t left;
    };
    const uint32_t many = CRenderer::RcS3TC | CRenderer::RcRBBlit | CRenderer::RcBinaryShadersCache |
                          CRenderer::RcDrawingStateCache | CRenderer::RcNonPowerOf2Texture;
    // The two cache capabilities go in every row. Vivante also loses RcRBBlit, and the last row
    // loses RcS3TC because the setting names it. A setting of 0 suppresses nothing.
    const Case cases[] = {
        {"Mesa", "llvmpipe", many, static_cast<CRenderer::ECaps>(0), CRenderer::RcS3TC | CRenderer::RcRBBlit |
                                                                         CRenderer::RcNonPowerOf2Texture},
        {"VIVANTE Corporation", "Vivante GC2000", many, static_cast<CRenderer::ECaps>(0),
         CRenderer::RcS3TC | CRenderer::RcNonPowerOf2Texture},
        // The Adreno rule is the fixed-function renderer's: the shader renderer keeps the capability.
        {"QUALCOMM", "Adreno (TM) 530", many, static_cast<CRenderer::ECaps>(0),
         CRenderer::RcS3TC | CRenderer::RcRBBlit | CRenderer::RcNonPowerOf2Texture},
        {"Mesa", "llvmpipe", many, CRenderer::RcS3TC, CRenderer::RcRBBlit | CRenderer::RcNonPowerOf2Texture},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.renderer);
        CDescribedRenderer::ms_Caps = CRenderer::TCaps();
        CDescribedRenderer::ms_Caps.m_strVendor = c.vendor;
        CDescribedRenderer::ms_Caps.m_strRenderer = c.renderer;
        CDescribedRenderer::ms_Caps.m_dwCaps = c.caps;
        CRenderer::ms_arrSuppressedCaps[0] = c.setting;
        CRenderer::ms_nSamples = 4;
        CDescribedRenderer renderer;
        ASSERT_TRUE(renderer.Create(nullptr));
        EXPECT_EQ(c.left, renderer.m_Caps.m_dwCaps);
        EXPECT_EQ(0, CRenderer::ms_nSamples);
        EXPECT_EQ(C3DTypes::PfDepth24Stencil8, CRenderer::ms_eDepthFormat);
    }
    // Only the first six entries count.
    std::fill(std::begin(CRenderer::ms_arrSuppressedCaps), std::end(CRenderer::ms_arrSuppressedCaps),
              CRenderer::RcETC);
    // The other entries name RcETC, which the device described next lacks, so only this seventh
    // entry could take away its single capability.
    CRenderer::ms_arrSuppressedCaps[6] = CRenderer::RcS3TC;
    CDescribedRenderer::ms_Caps.m_dwCaps = CRenderer::RcS3TC;
    CDescribedRenderer renderer;
    ASSERT_TRUE(renderer.Create(nullptr));
    EXPECT_EQ(static_cast<uint32_t>(CRenderer::RcS3TC), renderer.m_Caps.m_dwCaps);
    // The list is static, so entries left in it would also apply to renderers created by later
    // tests.
    std::fill(std::begin(CRenderer::ms_arrSuppressedCaps), std::end(CRenderer::ms_arrSuppressedCaps),
              static_cast<CRenderer::ECaps>(0));
}

TEST(RendererCore, SingletonByClassName)
{
    EXPECT_EQ(Root::CString("Renderer::CRendererGL2"), CRenderer::GetName());
    // Instantiate makes the object but does not initialize it. Destroy nulls the pointer and can
    // be repeated.
    EXPECT_TRUE(CRenderer::Instantiate());
    EXPECT_EQ(C3DTypes::PfRGBA8888, CRenderer::ms_eColorFormat);
    EXPECT_FALSE(CRenderer::ms_pRenderer->IsInitialized());
    CRenderer::Destroy();
    CRenderer::Destroy();
    EXPECT_EQ(nullptr, CRenderer::ms_pRenderer);
}

TEST(RendererCore, PixelSizesAndPrimitives)
{
    EXPECT_EQ(0u, C3DTypes::GetPixelSize(C3DTypes::PfUnknown));
    EXPECT_EQ(0u, C3DTypes::GetPixelSize(C3DTypes::PfDXT5));
    // Sizes are in bits, and 0 does not mean an unknown format: PfLA88 has alpha and still reports
    // 0.
    EXPECT_EQ(0u, C3DTypes::GetPixelSize(C3DTypes::PfLA88));
    EXPECT_EQ(32u, C3DTypes::GetPixelSize(C3DTypes::PfDepth24Stencil8));
    EXPECT_EQ(16u, C3DTypes::GetPixelSize(C3DTypes::PfUInt16));
    EXPECT_FALSE(C3DTypes::HasAlpha(C3DTypes::PfDXT1));
    EXPECT_TRUE(C3DTypes::HasAlpha(C3DTypes::PfLA88));
    EXPECT_EQ(C3DTypes::BStencil, C3DTypes::GetBufferType(C3DTypes::PfStencil8));
    EXPECT_EQ(2, C3DTypes::GetPrimitiveCount(7, C3DTypes::PtTriangles));
    EXPECT_EQ(3, C3DTypes::GetPrimitiveCount(5, C3DTypes::PtTriangleStrip));
    // 48 bytes are 12 floats of 4 bytes: three vectors padded to four floats each, not 9 packed
    // floats.
    EXPECT_EQ(48u, C3DTypes::GetDataTypeSize(C3DTypes::DtFloatMat3));
    EXPECT_EQ(12u, C3DTypes::GetDataTypeBaseTypeCount(C3DTypes::DtFloatMat3));
    bool found = false;
    EXPECT_EQ(2, Root::CEnumRegistration<C3DTypes::EPixelFormat>::m_enumInfo.GetEnumConst(
                     "Library::C3DTypes::PfRGB565", &found));
    EXPECT_TRUE(found);
    EXPECT_STREQ("Library::C3DTypes::BDepthAndStencil",
                 Root::CEnumRegistration<C3DTypes::EBufferType>::m_enumInfo.GetEnumConst(8));
}
}  // namespace
