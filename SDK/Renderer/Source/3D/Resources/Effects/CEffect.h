#pragma once

#include "Renderer/Source/3D/Resources/Effects/CUniformValue.h"
#include "Renderer/Source/3D/Resources/Effects/EffectValues.h"
#include "Renderer/Source/3D/Resources/Shaders/CShader.h"

#include "PAL/System/Sigslot.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Library
{
class CSkinManager;

// The drawing recipe of an object: one shader program and the bindings that say where each of the shader's own
// uniforms takes its value from (a skin texture, a generated texture, a static member, a member of the object
// drawn, a value a skin resource publishes). Built-in uniforms need no binding.
//
// From a skin: the loader fills "shader", "flags" and "uniforms" (bindings separated by ";") or "uniformsList" (one
// entry an element), and PostDeserialize parses the bindings, builds the uniform states and links them:
//
//   <object name="road" type="Library::CEffect">
//     <shader value="shaders/common_texture"/>
//     <flags value="Library::CEffect::EfAoBlend"/>
//     <uniforms value="u_tAmbient-r:textures/road; u_vColor-i:map/roads/colors/street-color"/>
//   </object>
//
// An entry is name-reference pairs joined by "-"; a name starting with "//" skips its pair. A reference starts with
// "r:" (skin texture), "i:" (skin resource, then the interface key as the next part), "s:" (Class::member),
// "t:" (texture loader class), "m:" (Class::alias of the object's member), in any case.
//
// From code: Library::CEffectManager::Load (CEffectManager.h). Engine thread only.
class CEffect : public CResource, public sigslot::has_slots<sigslot::multi_threaded_local>
{
    DECLARE_CLASS(Library::CEffect)

public:
    enum EFlags : uint32_t
    {
        EfForceSyncLoading = 1,  // the effect-wide pass loads its textures at once, not in the background
        EfAoBlend = 2,           // alpha blending on
        EfCullFaceDisabled = 8,  // face culling off
    };

    // The value holder of one shader uniform.
    struct TInput
    {
        uint32_t m_nIndex = 0;
        // None for built-in uniforms and for data types effects do not support.
        std::unique_ptr<CValueBase> m_pValue;
        C3DTypes::EDataType m_eType = C3DTypes::DtUnknown;
    };

    // The state of shader uniform i, in the shader's order.
    struct UniformState
    {
        // The first binding of the uniform's name; null until linked.
        const CUniformValue* m_pUniformValue = nullptr;
        TInput m_input;
        // Uploaded for this effect and frame, not depending on the object drawn.
        bool m_bBound = false;

        // Only a binding to a resource's interface counts as bound once uploaded.
        void SetBound();
    };

    CEffect() = default;
    ~CEffect() override;
    CEffect(const CEffect&) = delete;
    CEffect& operator=(const CEffect&) = delete;

    // Parses the bindings, sets the shader and links; false for a bad binding or a failed link.
    bool PostDeserialize() override;
    // Drops the states and the old shader, takes the new one and builds.
    void SetShaderEffect(const ResPtr<CShader>& shader);
    // One state a shader uniform, with a value holder where the effect must feed it.
    void Build();
    // Links every binding and checks every uniform: whether the effect can draw.
    bool Link();
    // The shader to draw with (rebuilt and relinked after it was deleted); null when there is none to draw with.
    CShader* GetShader();
    void OnShaderDeleted(const CShader* shader);

    bool LinkConstValue(const Root::CString& name, const ResPtr<CTexture>& texture);
    bool LinkMember(const Root::CClassInfo* classInfo, const Root::TMember& member, TInput& input);
    bool LinkInterface(const Root::CString& name, const ResPtr<CResource>& resource, const Root::CString& key);
    bool LinkInterface(const ResPtr<CResource>& resource, const Root::CString& key, TInput& input);
    TInput* GetInput(const Root::CString& name);
    // Replaces the bindings; the states refer to none of them until the next Link.
    void UpdateUniformStates(const std::vector<CUniformValue>& values);
    void Clear();

    int32_t GetSize(EMemTarget target) const override { return target == MtMem ? 512 : 0; }
    bool IsBuilt() const { return m_bBuilt; }

    std::vector<UniformState> m_vecUniformStates;
    std::vector<CUniformValue> m_vecUniformValues;
    CSkinManager* m_pSkinManager = nullptr;
    uint32_t m_dwFlags = 0;
    // The frame the object renderer last uploaded the uniforms in.
    uint32_t m_dwBoundFrame = 0;
    Root::CString m_strUniforms;
    std::vector<Root::CString> m_vecUniforms;
    ResPtr<CShader> m_resShader;

private:
    // EffectBindings.cpp: the binding grammar.
    bool ParseEntry(const Root::CString& entry);
    bool ParseBinding(const Root::CString& name, const Root::CString& reference, const Root::CString& next,
                      bool& usedNext);
    // EffectLink.cpp.
    bool LinkBinding(const CUniformValue& value, const Root::CString& prefix);
    bool CheckStates();
    CShader* LoadedShader() const;
    TInput* InputWithValue(const Root::CString& name);
    void ListenTo(const CShader& shader);

    bool m_bBuilt = false;
    bool m_bShaderDeleted = false;
    // The shader object whose deletion the effect hears of; null once it went.
    const CShader* m_pListenedShader = nullptr;
};
}  // namespace Library

DECLARE_ENUM(Library::CEffect::EFlags)
