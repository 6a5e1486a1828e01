/*
 * Carries an effect from its bindings and shader to something that can be drawn. PostDeserialize
 * parses the bindings into m_vecUniformValues, SetShaderEffect takes the shader and has Build make
 * one state per shader uniform, and Link then ties the two lists together. The states point into
 * m_vecUniformValues, so that vector must not change while they are linked. Deletion of a shader
 * object only raises a flag, which GetShader acts on at its next call.
 */
#include "Renderer/Source/3D/Resources/Effects/CEffect.h"

#include "Renderer/Source/Resources/ResPtrSerializer.h"
#include "Renderer/Source/Skin/CSkinManager.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"
#include "Root/Source/String/CStringTokenizer.h"

namespace Library
{
void CEffect::UniformState::SetBound()
{
    if (m_pUniformValue != nullptr && m_pUniformValue->m_bInterface && m_pUniformValue->m_resResource)
        m_bBound = true;
}

std::unique_ptr<CValueBase> MakeEffectValue(C3DTypes::EDataType type)
{
    std::unique_ptr<CValueBase> value;
    // The argument is used only for its type: DtFloatVec3 passes a Point3, giving
    // CEffectValue<Point3>. For an unsupported type the lambda does not run and the result stays
    // null.
    ForValueType(type, [&value, type](auto kind) {
        value = std::make_unique<CEffectValue<decltype(kind)>>(type);
        return true;
    });
    return value;
}

CEffect::~CEffect()
{
    // The states first: a static texture member they link is let go with them.
    m_vecUniformStates.clear();
    m_vecUniformValues.clear();
    m_resShader.Reset();
}

bool CEffect::PostDeserialize()
{
    m_pSkinManager = CSkinManager::ms_ActiveSkinManager;
    if (!m_vecUniforms.empty() && !m_strUniforms.IsEmpty())
    {
        MORVA_LOG(Warn) << "both m_vecUniforms & m_strUniforms defined, ignoring m_strUniforms";
        m_strUniforms.Clear();
    }
    if (!m_vecUniforms.empty())
    {
        for (const Root::CString& entry : m_vecUniforms)
            if (!ParseEntry(entry))
                return false;
    }
    else
    {
        // Entries may have blanks around the separator, as in "a-r:x; b-r:y", because ParseEntry
        // trims the names.
        for (const Root::CString& entry : Root::CStringTokenizer::Split(m_strUniforms, Root::CString(";")))
            if (!ParseEntry(entry))
                return false;
    }
    SetShaderEffect(ResPtr<CShader>(m_resShader));
    // When no shader is loaded Build leaves m_bBuilt false, and that counts as success with
    // nothing linked yet.
    return !m_bBuilt || Link();
}

void CEffect::SetShaderEffect(const ResPtr<CShader>& shader)
{
    // A copy first: the handle may be the effect's own.
    ResPtr<CShader> taken = shader;
    m_vecUniformStates.clear();
    m_resShader.Reset();
    m_bBuilt = false;
    m_resShader = std::move(taken);
    Build();
}

CShader* CEffect::LoadedShader() const
{
    // A handle with no holder, or a holder with no loader, counts as no shader, so Get is not
    // reached for either.
    const CResourceHolder* holder = m_resShader.GetHolder();
    if (holder == nullptr || holder->GetLoader() == nullptr)
        return nullptr;
    return m_resShader.Get();
}

void CEffect::Build()
{
    const CShader* shader = LoadedShader();
    if (shader == nullptr)
        return;
    m_vecUniformStates.clear();
    m_vecUniformStates.reserve(shader->m_arrUniforms.size());
    for (size_t index = 0; index < shader->m_arrUniforms.size(); ++index)
    {
        const CShader::TUniform& uniform = shader->m_arrUniforms[index];
        UniformState state;
        // Link and CheckStates use this index to find the uniform again in m_arrUniforms, so
        // states must keep the shader's order.
        state.m_input.m_nIndex = static_cast<uint32_t>(index);
        state.m_input.m_eType = uniform.m_eType;
        if (uniform.m_eHandled == CShader::HuNone)
            state.m_input.m_pValue = MakeEffectValue(uniform.m_eType);
        m_vecUniformStates.push_back(std::move(state));
    }
    m_bBuilt = true;
    ListenTo(*shader);
}

// Every shader object the states were built on is listened to: a program made again after a deletion has its own
// uniforms, which the states must be built anew for before they are used.
void CEffect::ListenTo(const CShader& shader)
{
    // Rebuilding on the same object must not connect the slot a second time.
    if (&shader == m_pListenedShader)
        return;
    const_cast<CShader&>(shader).m_sigDeleted.connect(this, &CEffect::OnShaderDeleted);
    m_pListenedShader = &shader;
}

CShader* CEffect::GetShader()
{
    CShader* shader = LoadedShader();
    if (shader == nullptr || !m_bShaderDeleted)
        return shader;
    // The flag is lowered only after the rebuild. If Link fails it stays up, so the next call
    // tries again instead of handing out a shader with unlinked uniforms.
    SetShaderEffect(ResPtr<CShader>(m_resShader));
    if (!m_bBuilt)
    {
        m_bShaderDeleted = false;
        return LoadedShader();
    }
    if (!Link())
        return nullptr;
    m_bShaderDeleted = false;
    return LoadedShader();
}

void CEffect::OnShaderDeleted(const CShader* shader)
{
    m_bShaderDeleted = true;
    // Forgetting the address matters because a new shader may be allocated at the same one, and
    // ListenTo would then take it for already connected.
    if (shader == m_pListenedShader)
        m_pListenedShader = nullptr;
}

void CEffect::UpdateUniformStates(const std::vector<CUniformValue>& values)
{
    if (&values == &m_vecUniformValues)
        return;
    // The assignment below replaces the elements these pointers refer to. The links inside the
    // value holders are not touched here.
    for (UniformState& state : m_vecUniformStates)
        state.m_pUniformValue = nullptr;
    m_vecUniformValues = values;
}

void CEffect::Clear()
{
    // The parsed bindings stay in m_vecUniformValues, so a later SetShaderEffect and Link can use
    // them again.
    m_vecUniformStates.clear();
    m_resShader.Reset();
    m_bBuilt = false;
}
}  // namespace Library

BEGIN_REGISTER_ENUM_IN_SCOPE(Library::CEffect::EFlags, "Library::CEffect")
ENUM_CONST(EfForceSyncLoading)
ENUM_CONST(EfAoBlend)
ENUM_CONST(EfCullFaceDisabled)
END_REGISTER_ENUM()

BEGIN_REGISTER_CLASS(Library::CEffect, Library::CResource)
REGISTER_MEMBER_ALIAS(m_resShader, "shader", Root::MfSer)
REGISTER_MEMBER_MASK(m_dwFlags, "flags", Root::MfSer, Library::CEffect::EFlags)
REGISTER_MEMBER_ALIAS(m_strUniforms, "uniforms", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_vecUniforms, "uniformsList", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()
