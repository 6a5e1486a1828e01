// Binding an effect's program, uniforms and textures, the vertex attributes and the transformation uniform on the
// shader back end.
#include "Renderer/Source/3D/Rendering/OpenGL/CPlatformObjectRendererGL2.h"

#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Rendering/OpenGL/ArrayState.h"
#include "Renderer/Source/Resources/CResourceManagers.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Debug/CDebug.h"
#include "Root/Source/Log/Log.h"

namespace Renderer
{
namespace
{
using Library::C3DTypes;
using Library::CEffect;
using Library::CShader;


// One value of the type sent to the uniform's location, unless the program holds it already.
void Send(const CShader::TUniform& uniform, const float& value)
{
    // GL keeps uniform values per program and glUniform writes to the current one, so the
    // uniform's own program must be bound before any Send. A value recorded while another program
    // is current would wrongly be skipped later.
    if (uniform.m_Sent.Changed(&value, sizeof(value)))
        CLowGL::glUniform1f(uniform.m_nLocation, value);
}
void Send(const CShader::TUniform& uniform, const Library::Point2& value)
{
    // The address of x stands for the whole point, which requires the coordinates to lie in memory
    // one after the other as floats; the three- and four-component versions rely on the same.
    if (uniform.m_Sent.Changed(&value.x, 2 * sizeof(float)))
        CLowGL::glUniform2fv(uniform.m_nLocation, 1, &value.x);
}
void Send(const CShader::TUniform& uniform, const Library::Point3& value)
{
    if (uniform.m_Sent.Changed(&value.x, 3 * sizeof(float)))
        CLowGL::glUniform3fv(uniform.m_nLocation, 1, &value.x);
}
void Send(const CShader::TUniform& uniform, const Library::Point4& value)
{
    if (uniform.m_Sent.Changed(&value.x, 4 * sizeof(float)))
        CLowGL::glUniform4fv(uniform.m_nLocation, 1, &value.x);
}
void Send(const CShader::TUniform& uniform, const int& value)
{
    if (uniform.m_Sent.Changed(&value, sizeof(value)))
        CLowGL::glUniform1i(uniform.m_nLocation, value);
}
// Goes through the int overload as 1 or 0, since GL has no call for boolean uniforms.
void Send(const CShader::TUniform& uniform, const bool& value) { Send(uniform, value ? 1 : 0); }
void Send(const CShader::TUniform& uniform, const Library::Matrix4& value)
{
    // GL_FALSE sends the matrix untransposed, so its numbers must already lie in column order; ES
    // 2.0 accepts no other value here.
    if (uniform.m_Sent.Changed(value.m_m, sizeof(value.m_m)))
        CLowGL::glUniformMatrix4fv(uniform.m_nLocation, 1, GL_FALSE, value.m_m);
}

// An array of values of the type, the numbers as they lie in memory. Unlike a single value it is sent every time:
// what the program holds is recorded for single values only.
void SendArray(GLint location, const std::vector<float>& values)
{
    CLowGL::glUniform1fv(location, static_cast<GLsizei>(values.size()), values.data());
}
void SendArray(GLint location, const std::vector<Library::Point2>& values)
{
    // front() needs at least one element; BindState sends only non-empty arrays.
    CLowGL::glUniform2fv(location, static_cast<GLsizei>(values.size()), &values.front().x);
}
void SendArray(GLint location, const std::vector<Library::Point3>& values)
{
    CLowGL::glUniform3fv(location, static_cast<GLsizei>(values.size()), &values.front().x);
}
void SendArray(GLint location, const std::vector<Library::Point4>& values)
{
    CLowGL::glUniform4fv(location, static_cast<GLsizei>(values.size()), &values.front().x);
}
void SendArray(GLint location, const std::vector<bool>& values)
{
    // std::vector<bool> packs its elements into bits and offers no array to point at, so they are
    // widened to integers first. The static buffer keeps its capacity between calls and is shared
    // by them.
    static std::vector<GLint> s_integers;
    s_integers.assign(values.begin(), values.end());
    CLowGL::glUniform1iv(location, static_cast<GLsizei>(s_integers.size()), s_integers.data());
}

// The value a built-in uniform of the type reads, by its flag.
template <class T> T BuiltIn(const CShader::TUniform& uniform)
{
    // The type selects the getter at compile time, and the flag selects the value within it. The
    // non-texture results are dereferenced unchecked, so the uniform must carry a flag; BindState
    // turns away built-ins with HuNone before coming here.
    if constexpr (std::is_same_v<T, float>)
        return *CShader::GetHandledUniformDtFloat(uniform.m_eHandled);
    else if constexpr (std::is_same_v<T, Library::Point2>)
        return *CShader::GetHandledUniformDtFloatVec2(uniform.m_eHandled, uniform.m_strName);
    else if constexpr (std::is_same_v<T, Library::Point3>)
        return *CShader::GetHandledUniformDtFloatVec3(uniform.m_eHandled, uniform.m_strName);
    else if constexpr (std::is_same_v<T, Library::Point4>)
        return *CShader::GetHandledUniformDtFloatVec4(uniform.m_eHandled);
    else if constexpr (std::is_same_v<T, int>)
        return *CShader::GetHandledUniformDtInt(uniform.m_eHandled);
    else if constexpr (std::is_same_v<T, bool>)
        return *CShader::GetHandledUniformDtBool(uniform.m_eHandled);
    else if constexpr (std::is_same_v<T, Library::Matrix4>)
        return *CShader::GetHandledUniformDtFloatMat4(uniform.m_eHandled);
    else
        return CShader::GetHandledUniformDtTexture2D(uniform.m_eHandled);
}

// The texture of a sampler, loaded as asked; false when it is not resident (yet), which skips the object.
bool CollectTexture(const Library::ResPtr<Library::CTexture>& handle, const CShader::TUniform& uniform, bool sync,
                    std::vector<CShader::TTexture>& textures)
{
    // A handle without a holder is no reason to skip the object: the sampler simply contributes no
    // texture.
    Library::CResourceHolder* holder = handle.GetHolder();
    if (holder == nullptr)
        return true;
    holder->SetTimeStamp();
    // Loading is requested only while the resource is absent. With sync false it may still be
    // absent afterwards, and the test below then reports failure, so the object is tried again at
    // a later binding.
    if (holder->GetResource() == nullptr && holder->GetManager() != nullptr)
        holder->GetManager()->LoadResource(holder, sync);
    if (holder->GetResource() == nullptr)
    {
        CGeometryObject* object = CPlatformObjectRenderer::ms_pObject;
        if (holder->IsPending() && Root::CDebug::ms_bMorvaDebug && object != nullptr)
        {
            const Root::CString& name = object->GetObjectName();
            MORVA_LOG(Info).Format("object %s pending in CPlatformObjectRenderer::BindShader, rendering skipped\r\n",
                                   name.IsEmpty() ? object->GetClassInfo()->GetClassName() : name);
        }
        return false;
    }
    // A resource of another kind feeds no sampler.
    if (auto* texture = dynamic_cast<Library::CTexture*>(holder->GetResource()))
        textures.push_back({texture, &uniform});
    // The position in the list later becomes the texture unit, so the order of collection matters.
    return true;
}
}  // namespace

// Streams of fixed purpose need no look at the shader, unlike the flexible version below. The
// parameters come as vertices, texture coordinates, colours, indices, which differs from the order
// of the calls.
void CPlatformObjectRendererGL2::SetStreams(const CVertexStreamRenderData* vertices,
                                            const CVertexStreamRenderData* texCoords,
                                            const CVertexStreamRenderData* colours,
                                            const CVertexStreamRenderData* indices)
{
    ArrayStateGL2::SetVertexData(vertices);
    ArrayStateGL2::SetColorData(colours);
    ArrayStateGL2::SetTexCoordData(texCoords);
    ArrayStateGL::SetIndexData(indices);
    ArrayStateGL2::DisableNonFlexibleAttrs();
}

// Feeds the attributes that the current effect's shader really uses from however many streams the
// data has, then switches off the rest. It depends on m_pEffect, so BindShader must have run for
// the effect being drawn.
void CPlatformObjectRendererGL2::SetStreams(const CFlexibleVertexBufferRenderData* data, unsigned vertexOffset)
{
    const CShader* shader = m_pEffect != nullptr ? m_pEffect->GetShader() : nullptr;
    // Counts the components fed to each attribute; a zero after the loops marks an array to switch
    // off.
    int fed[C3DTypes::kAttributeCount] = {};
    for (const CVertexStreamRenderData* stream : data->m_vecStreamRenderData)
    {
        // Without a shader no stream is fed, and the loop below disables all attributes.
        if (stream == nullptr || stream->m_pComponents == nullptr || shader == nullptr)
            continue;
        for (size_t j = 0; j < stream->m_pComponents->size(); ++j)
        {
            // A component's usage is directly the attribute's number, the same one the program's
            // location was bound to. An attribute whose slot still has location -1 is not read by
            // the program and is left out.
            const int attribute = (*stream->m_pComponents)[j].m_eUsage;
            if (attribute >= C3DTypes::kAttributeCount ||
                static_cast<size_t>(attribute) >= shader->m_arrAttributes.size() ||
                shader->m_arrAttributes[static_cast<size_t>(attribute)].m_nLocation == -1)
                continue;
            // The offset is given in vertices and passed on in bytes: a stride of 32 and an offset
            // of 100 start at byte 3200.
            ArrayStateGL2::SetFlexibleAttr(stream, static_cast<int>(j), static_cast<C3DTypes::EAttribute>(attribute),
                                           stream->m_dwStride * vertexOffset);
            ++fed[attribute];
        }
    }
    // An array left enabled by an earlier draw would otherwise still be read, with a pointer that
    // has nothing to do with this geometry.
    for (int attribute = 0; attribute < C3DTypes::kAttributeCount; ++attribute)
        if (fed[attribute] == 0)
            ArrayStateGL2::EnableAttr(false, static_cast<C3DTypes::EAttribute>(attribute));
    ArrayStateGL::SetIndexData(data->m_pIndices);
}

// Sends just the projection-model-view matrix, which BindState leaves out, so that a new
// transformation needs no full rebinding. The effect's program must be current; an unchanged
// matrix is dropped by Send.
void CPlatformObjectRendererGL2::ApplyTransformation()
{
    const CShader* shader = m_pEffect != nullptr ? m_pEffect->GetShader() : nullptr;
    if (shader != nullptr && shader->m_nPMVMatrixIndex != -1)
        Send(shader->m_arrUniforms[static_cast<size_t>(shader->m_nPMVMatrixIndex)],
             *CShader::GetHandledUniformDtFloatMat4(CShader::HuPMVMatrix));
}

bool CPlatformObjectRendererGL2::BindShader(CEffect* effect)
{
    if (effect == nullptr)
        return false;
    // Bound flags hold for one effect within one frame. An effect last bound in frame 41 starts
    // over in frame 42, and so does one bound after a different effect, so its values are fetched
    // anew.
    if (effect != m_pEffect || effect->m_dwBoundFrame < CLowGL::m_dwCurrentFrame)
        for (CEffect::UniformState& state : effect->m_vecUniformStates)
            state.m_bBound = false;
    if (effect->GetShader() == nullptr)
        return false;
    // Set before the uniforms are bound and kept even if that fails, so a true result is what
    // tells that the effect is ready to draw.
    m_pEffect = effect;
    return BindUniforms(*effect, nullptr);
}

// Fetches one uniform's value and sends it, or collects its texture. False means only that a
// texture is not resident; a state that needs nothing done returns true.
bool CPlatformObjectRendererGL2::BindState(const CShader& shader, CEffect::UniformState& state,
                                           Root::CBaseObject* object, bool syncTextures,
                                           std::vector<CShader::TTexture>& textures)
{
    const CShader::TUniform& uniform = shader.m_arrUniforms[state.m_input.m_nIndex];
    const bool builtIn = state.m_input.m_pValue == nullptr;
    // An input without a value is a built-in. Built-ins do not depend on the object, so a pass for
    // a particular object skips them, as it does states already bound.
    if (state.m_bBound || (builtIn && (object != nullptr || uniform.m_eHandled == CShader::HuNone)))
        return true;
    bool collected = true;
    bool fetched = true;
    // The lambda is instantiated for the C++ type behind the uniform's data type; the argument
    // serves only to name that type.
    ForValueType(uniform.m_eType, [&](auto kind) {
        using T = decltype(kind);
        // Starting from the default gives a failed fetch something defined to send.
        T value = Library::ILinkedValue<T>::Default();
        const Library::ILinkedValue<T>* link =
            builtIn ? nullptr : static_cast<const Library::CEffectValue<T>&>(*state.m_input.m_pValue).GetLink();
        // A value without a link sends nothing, and the state still counts as fetched.
        if (!builtIn && link == nullptr)
            return true;
        if constexpr (std::is_same_v<T, Library::ResPtr<Library::CTexture>>)
        {
            if (builtIn)
                value = BuiltIn<T>(uniform);
            else
                fetched = link->Get(object, value);
            // Only the texture is gathered here; AdoptTextures sends the sampler its unit number
            // once the whole list is known.
            collected = CollectTexture(value, uniform, syncTextures, textures);
        }
        else if constexpr (std::is_same_v<T, Library::Matrix4> || std::is_same_v<T, int>)
        {
            // The projection-model-view matrix goes with the transformation.
            if (uniform.m_eHandled == CShader::HuPMVMatrix)
                return true;
            if (builtIn)
                value = BuiltIn<T>(uniform);
            else
                fetched = link->Get(object, value);
            // Matrices and integers have no SendArray overload, so this branch keeps them away
            // from the array case that follows.
            Send(uniform, value);
        }
        else if (!builtIn && uniform.m_nSize > 1)
        {
            // Reached for arrays with a value of their own; a built-in goes as a single value. An
            // empty result leaves the program's present numbers in place.
            const std::vector<T> values = link->GetArray(uniform.m_nSize, object);
            if (!values.empty())
                SendArray(uniform.m_nLocation, values);
        }
        else
        {
            if (builtIn)
                value = BuiltIn<T>(uniform);
            else
                fetched = link->Get(object, value);
            Send(uniform, value);
        }
        return true;
    });
    // Leaves before SetBound, so the missing texture is asked for again.
    if (!collected)
        return false;
    // A value that could not be fetched went as its default and is tried again at the next binding.
    if (fetched)
        state.SetBound();
    return true;
}

// Puts the collected textures on their units and tells the samplers. For a pass without an object
// the new list first replaces the current one; with an object BindUniforms has collected straight
// into the current list, so there is nothing to take over.
void CPlatformObjectRendererGL2::AdoptTextures(bool programChanged, Root::CBaseObject* object)
{
    CRenderer& renderer = CRenderer::Current();
    if (object == nullptr && (programChanged || CShader::ms_newTextures != CShader::ms_arrTextures))
    {
        // Units beyond the new list are released before the old list is overwritten, as its size
        // is needed here: going from four textures to two unbinds units 2 and 3.
        for (size_t unit = CShader::ms_newTextures.size(); unit < CShader::ms_arrTextures.size(); ++unit)
            renderer.BindTexture(nullptr, static_cast<unsigned>(unit));
        CShader::ms_arrTextures = CShader::ms_newTextures;
        CShader::ms_newTextures.clear();
    }
    const bool texturing = !CRenderer::ms_bDisableTexturing || CRenderer::ms_bForceRegularRendering;
    for (size_t unit = 0; unit < CShader::ms_arrTextures.size(); ++unit)
    {
        const CShader::TTexture& texture = CShader::ms_arrTextures[unit];
        // With texturing disabled the unit gets no texture, yet the sampler below is still given
        // its number. The texture pointer is never null, since CollectTexture adds only successful
        // casts.
        renderer.BindTexture(texturing ? texture.m_pTexture->GetTextureState() : nullptr, static_cast<unsigned>(unit));
        Send(*texture.m_pUniform, static_cast<int>(unit));
    }
}

// Runs the whole binding: program, then uniform states, then textures. BindShader calls it without
// an object; with one, it handles only the values not bound yet that may depend on that object.
bool CPlatformObjectRendererGL2::BindUniforms(CEffect& effect, Root::CBaseObject* object)
{
    CShader* shader = effect.GetShader();
    if (shader == nullptr)
        return false;
    // Must come before any uniform is sent, because GL writes uniforms to the current program.
    const bool programChanged = CRenderer::Current().BindShader(shader->m_pProgram);
    // A pass for a particular object waits for its textures, as does an effect flagged for
    // synchronous loading; others may come back false and be retried.
    const bool syncTextures = (effect.m_dwFlags & CEffect::EfForceSyncLoading) != 0 || object != nullptr;
    std::vector<CShader::TTexture>& textures = object != nullptr ? CShader::ms_arrTextures : CShader::ms_newTextures;
    textures.clear();
    // Stops at the first texture that is not resident. Uniforms sent before it stay sent, but the
    // textures are not put on their units and the bound frame is not advanced.
    for (CEffect::UniformState& state : effect.m_vecUniformStates)
        if (!BindState(*shader, state, object, syncTextures, textures))
            return false;
    AdoptTextures(programChanged, object);
    // Recorded only after success; BindShader compares it with the current frame to decide whether
    // the flags still hold.
    effect.m_dwBoundFrame = CLowGL::m_dwCurrentFrame;
    return true;
}
}  // namespace Renderer

BEGIN_REGISTER_CLASS(Renderer::CPlatformObjectRendererGL2, Renderer::CPlatformObjectRendererGL)
END_REGISTER_CLASS()
