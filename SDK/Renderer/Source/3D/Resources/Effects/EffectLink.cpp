// Linking an effect's bindings to its shader's uniforms and checking that every uniform can be fed.
#include "Renderer/Source/3D/Resources/Effects/CEffect.h"

#include "Root/Source/Base/CRTTI.h"
#include "Root/Source/Log/Log.h"

namespace Library
{
CEffect::TInput* CEffect::GetInput(const Root::CString& name)
{
    const CShader* shader = LoadedShader();
    if (!m_bBuilt || shader == nullptr)
        return nullptr;
    // A name the shader does not have gives a negative index. The upper bound keeps the access
    // inside the states if the shader's uniform list has grown longer than them.
    const int32_t index = shader->FindUniformIndex(name.GetBuffer());
    if (index < 0 || static_cast<size_t>(index) >= m_vecUniformStates.size())
        return nullptr;
    return &m_vecUniformStates[static_cast<size_t>(index)].m_input;
}

CEffect::TInput* CEffect::InputWithValue(const Root::CString& name)
{
    TInput* input = GetInput(name);
    // Built-in uniforms have a state but no holder, so a binding that names one finds no input and
    // cannot be linked.
    return input != nullptr && input->m_pValue != nullptr ? input : nullptr;
}

bool CEffect::LinkConstValue(const Root::CString& name, const ResPtr<CTexture>& texture)
{
    TInput* input = InputWithValue(name);
    // The type test also guards the cast at the end: Build makes a CEffectValue<ResPtr<CTexture>>
    // for DtTexture2D and for no other type.
    if (input == nullptr || input->m_eType != C3DTypes::DtTexture2D)
        return false;
    // A loaded resource of another kind is no texture for the renderer.
    const CResourceHolder* holder = texture.GetHolder();
    // A resource that is not loaded yet passes, since its kind cannot be told from the holder.
    if (holder != nullptr && holder->GetResource() != nullptr && dynamic_cast<CTexture*>(holder->GetResource()) == nullptr)
        return false;
    return static_cast<CEffectValue<ResPtr<CTexture>>&>(*input->m_pValue)
        .SetLink(std::make_unique<CLinkedConstValue>(texture));
}

bool CEffect::LinkMember(const Root::CClassInfo* classInfo, const Root::TMember& member, TInput& input)
{
    if (input.m_pValue == nullptr)
        return false;
    bool linked = false;
    // The holder was made through this same type switch with the same data type, so T matches its
    // real class and the static_cast holds. Changing m_eType after Build would break that. For an
    // unsupported type the lambda is skipped and linked stays false.
    ForValueType(input.m_eType, [&](auto kind) {
        using T = decltype(kind);
        linked = static_cast<CEffectValue<T>&>(*input.m_pValue).SetMemberLink(classInfo, &member);
        return true;
    });
    return linked;
}

bool CEffect::LinkInterface(const Root::CString& name, const ResPtr<CResource>& resource, const Root::CString& key)
{
    TInput* input = InputWithValue(name);
    return input != nullptr && LinkInterface(resource, key, *input);
}

bool CEffect::LinkInterface(const ResPtr<CResource>& resource, const Root::CString& key, TInput& input)
{
    if (input.m_pValue == nullptr)
        return false;
    bool linked = false;
    ForValueType(input.m_eType, [&](auto kind) {
        using T = decltype(kind);
        // SetInterfaceLink does not exist for bool and int, so the call must be compiled out for
        // them. Such uniforms cannot take an interface binding, and the result stays false.
        if constexpr (!std::is_same_v<T, bool> && !std::is_same_v<T, int>)
            linked = static_cast<CEffectValue<T>&>(*input.m_pValue).SetInterfaceLink(resource, key);
        return true;
    });
    return linked;
}

bool CEffect::LinkBinding(const CUniformValue& value, const Root::CString& prefix)
{
    const Root::CString& name = value.m_strName;
    const bool hasResource = value.m_resResource.GetHolder() != nullptr;
    // Returns false in every case, so a branch can log and leave in one statement.
    const auto failed = [&](const char* what, const char* link) {
        MORVA_LOG(Error) << prefix << what << name << link << value.m_strReference
                         << ", means the uniform is not used in shader or the member is not valid";
        return false;
    };
    // Takes the "r:" and "t:" bindings, which carry a resource and no reference. An "i:" binding
    // with an empty key does not enter here, because its interface flag is set and its texture
    // flag is not.
    if (value.m_strReference.IsEmpty() && hasResource && (!value.m_bInterface || value.m_bConstTexture))
    {
        if (LinkConstValue(name, ResPtr<CTexture>(value.m_resResource)))
            return true;
        MORVA_LOG(Error) << prefix << ": Can't link texture " << name << " to shader, means the texture is not used in shader";
        return false;
    }
    // Takes the "s:" and "m:" bindings, which carry a reference and no resource; m_bStatic tells
    // them apart.
    if (!value.m_bInterface && !value.m_strReference.IsEmpty() && !hasResource)
    {
        TInput* input = InputWithValue(name);
        if (value.m_bStatic)
        {
            // By the declared name, as the binding was checked when it was read, whatever key the member is stored
            // under.
            const Root::TMember* member = Root::CRTTI::GetStaticMember(value.m_strReference);
            if (input != nullptr && member != nullptr && LinkMember(nullptr, *member, *input))
                return true;
            return failed(": Can't link uniform ", " to member ");
        }
        // The class found with the member goes into the link, because the value is read from the
        // object drawn. A static member needs none and passes null above.
        const auto [classInfo, member] = Root::CRTTI::GetClassMemberByAlias(value.m_strReference, false);
        if (input != nullptr && member != nullptr && LinkMember(classInfo, *member, *input))
            return true;
        return failed(": Can't link uniform ", " to member offset ");
    }
    if (value.m_bInterface && hasResource)
    {
        if (LinkInterface(name, value.m_resResource, value.m_strReference))
            return true;
        return failed(": Can't link uniform ", " to interface ");
    }
    // Reached by a binding that fits none of the forms, such as one with neither resource nor
    // reference, or one with both but no interface flag.
    MORVA_LOG(Error) << prefix << ": Can't link uniform " << name << " to any reference";
    return false;
}

bool CEffect::Link()
{
    if (!m_bBuilt)
        return false;
    // May be null even though the states are built. The bindings then fail one by one, the
    // matching below is skipped, and CheckStates returns false.
    const CShader* shader = LoadedShader();
    Root::CString prefix;
    if (shader != nullptr)
        prefix = shader->m_ShaderFiles.m_strPixelShaderFileName + "/" + shader->m_ShaderFiles.m_strVertexShaderFileName;
    // A failed binding only logs: the uniform it was meant for is caught by the checks.
    for (const CUniformValue& value : m_vecUniformValues)
        LinkBinding(value, prefix);
    if (shader != nullptr)
        for (UniformState& state : m_vecUniformStates)
        {
            const Root::CString& uniformName = shader->m_arrUniforms[state.m_input.m_nIndex].m_strName;
            for (const CUniformValue& value : m_vecUniformValues)
                if (value.m_strName == uniformName)
                {
                    // Points into m_vecUniformValues, so adding or removing bindings afterwards
                    // leaves it dangling; UpdateUniformStates resets it for that reason. A uniform
                    // without a binding keeps its null from Build.
                    state.m_pUniformValue = &value;
                    break;
                }
        }
    return CheckStates();
}

bool CEffect::CheckStates()
{
    const CShader* shader = LoadedShader();
    // The loop below indexes m_arrUniforms by the stored index, so both lists must have the same
    // length first.
    if (shader == nullptr || m_vecUniformStates.size() != shader->m_arrUniforms.size())
    {
        MORVA_LOG(Error) << "Uniforms and inputs size mismatch.";
        return false;
    }
    // Checking goes on after a failure, so that one pass logs each uniform that does not fit.
    bool fit = true;
    for (const UniformState& state : m_vecUniformStates)
    {
        const CShader::TUniform& uniform = shader->m_arrUniforms[state.m_input.m_nIndex];
        const CValueBase* value = state.m_input.m_pValue.get();
        const bool builtIn = uniform.m_eHandled != CShader::HuNone;
        if (value != nullptr && value->GetDataType() != uniform.m_eType)
        {
            MORVA_LOG(Error) << "Mismatching data type between uniform and input: " << uniform.m_strName;
            fit = false;
        }
        // Only logged: a negative location does not stop the effect from being used.
        if (uniform.m_nLocation < 0)
            MORVA_LOG(Error) << "Uniform location is invalid: " << uniform.m_strName;
        // Exactly one of the two must hold: the uniform is built in, or it has a holder. A uniform
        // of an unsupported type that is not built in has neither, and fails here.
        if ((value != nullptr) == builtIn)
        {
            MORVA_LOG(Error) << "Effect value not correctly linked: " << uniform.m_strName;
            fit = false;
        }
        else if (value != nullptr && !value->IsValid())
        {
            MORVA_LOG(Error) << "Effect has missing uniform in uniform list or input value is invalid: "
                             << uniform.m_strName;
            // A holder that no binding linked is invalid, so this is where a missing or failed
            // binding makes Link return false.
            fit = false;
        }
    }
    return fit;
}
}  // namespace Library
