#pragma once

#include "Renderer/Source/3D/Resources/CColor.h"
#include "Renderer/Source/Resources/CResource.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include "Library/Source/Math/Point2.h"

#include <cstdint>

// Style classes of the test skins, with a member of every value type a skin object carries.
namespace RendererTest
{
enum class EProbeKind : int32_t
{
    Plain = 0,
    Fancy = 2,
};

class CProbeBase : public Library::CResource
{
    DECLARE_CLASS(RendererTest::CProbeBase)

public:
    int32_t GetSize(EMemTarget target) const override { return target == MtMem ? 64 : 0; }

    int32_t m_nBase = 0;
};

class CSkinProbe : public CProbeBase
{
    DECLARE_CLASS(RendererTest::CSkinProbe)

public:
    bool PostDeserialize() override;

    int32_t m_nCount = 0;
    uint32_t m_nMask = 0;
    float m_fWidth = 0.0f;
    bool m_bVisible = false;
    Root::CString m_strLabel;
    EProbeKind m_eKind = EProbeKind::Plain;
    Library::Point2 m_ptOffset;
    uint32_t m_color = 0;
    Library::ResPtr<Library::CColor> m_Fill;
    int32_t m_nOptional = 42;

    // Derived from the members after each load.
    int32_t m_nDerived = 0;
};
}  // namespace RendererTest

DECLARE_ENUM(RendererTest::EProbeKind)
