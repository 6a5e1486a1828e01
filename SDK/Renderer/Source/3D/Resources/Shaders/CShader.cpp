/*
 * Turns a file set into a linked GPU program and answers questions about its uniforms. LoadShader
 * is the common path: the file shader loader calls it for a new shader, and PostDeserialize for
 * one read from a skin. It only prepares paths, defines and precision texts; the platform's object
 * renderer compiles them. The name table then tells which uniforms the engine feeds, and
 * TSentValue spares uploads of unchanged values.
 */
#include "Renderer/Source/3D/Resources/Shaders/CShader.h"

#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Rendering/ObjectRenderers/CPlatformObjectRenderer.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <cstring>

namespace Library
{
// Searched from top to bottom, the first match winning. A trailing "_" is not decoration: it turns
// a row into a family that matches by prefix, so an exact name must not end in one.
const std::vector<std::pair<Root::CString, CShader::EHandledUniform>> CShader::ms_arrHandledUniforms = {
    {"hu_mPMVMatrix", HuPMVMatrix},
    {"hu_mMVMatrix", HuMVMatrix},
    {"hu_mPVMatrix", HuPVMatrix},
    {"hu_mPMatrix", HuPMatrix},
    {"hu_mMMatrix", HuMMatrix},
    {"hu_mVMatrix", HuVMatrix},
    {"hu_vNormalizedViewDir", HuNormalizedViewDir},
    {"hu_vNormalizedViewDirOS", HuNormalizedViewDirOS},
    {"hu_fFrameTime", HuFrameTime},
    {"hu_fSin11", HuSin11},
    {"hu_vCameraPos", HuCameraPos},
    {"hu_vCameraPosOS", HuCameraPosOS},
    {"hu_vCameraPosNP", HuCameraPosNP},
    {"hu_vCameraNearFar", HuCameraNearFar},
    {"hu_vCameraDistanceToMpp", HuCameraDistanceToMpp},
    {"hu_fGroundMpp", HuGroundMpp},
    {"hu_fRealGroundMpp", HuRealGroundMpp},
    {"hu_fGroundDistance", HuGroundDistance},
    {"hu_fGroundDistanceInKm", HuGroundDistanceInKm},
    {"hu_fDiscreteLog2GroundDistanceInKm", HuDiscreteLog2GroundDistanceInKm},
    {"hu_vDimsTexture0", HuDimsTexture0},
    {"hu_vDimsTexture1", HuDimsTexture1},
    {"hu_vDimsTexture_", HuDimsTextureOf},
    {"hu_sSceneTexture0", HuSceneTexture0},
    {"hu_sSceneTexture1", HuSceneTexture1},
    {"hu_sDepthTexture0", HuDepthTexture0},
    {"hu_sDepthTexture1", HuDepthTexture1},
    {"hu_mMIMatrix", HuMIMatrix},
    {"hu_mMVIMatrix", HuMVIMatrix},
    {"hu_mLocalToGeoMatrix", HuLocalToGeoMatrix},
    {"hu_fAlphaTestValue", HuAlphaTestValue},
    {"hu_vViewport", HuViewport},
    {"hu_nRenderPass", HuRenderPass},
    {"hu_fDistanceScaleFactor", HuDistanceScaleFactor},
    {"hu_fDPIScaleFactor", HuDPIScaleFactor},
    {"hu_mPIMatrix", HuPIMatrix},
    {"hu_mNormalMatrix", HuNormalMatrix},
    {"hu_bIsGlobeView", HuIsGlobeView},
    {"hu_vOriginFOVPoint_", HuOriginFOVPointOf},
    {"hu_vOriginFOVVector_", HuOriginFOVVectorOf},
};

CShader::~CShader()
{
    // Each object is deleted through the address of its member. A null member is skipped, as after
    // a failed compile, and without a renderer no delete call is made.
    for (CShaderState** state : {&m_pVertexShader, &m_pPixelShader, &m_pProgram})
        if (*state != nullptr && Renderer::CRenderer::ms_pRenderer != nullptr)
            Renderer::CRenderer::ms_pRenderer->DeleteShader(state);
    // Emitted while the members still exist, so a listener can compare or read the shader, but
    // must drop its pointer before returning.
    m_sigDeleted.emit(this);
}

bool CShader::LoadShader(CShader* shader, const CShaderFiles& files)
{
    Renderer::CPlatformObjectRenderer* compiler = Renderer::CPlatformObjectRenderer::ms_pSelf;
    if (compiler == nullptr)
    {
        MORVA_LOG(Error) << "No object renderer to compile " << files.m_strVertexShaderFileName << " & "
                         << files.m_strPixelShaderFileName;
        return false;
    }
    const Root::CFilePath vertexPath = CShaderFiles::BuildFullPath(Root::CFilePath(files.m_strVertexShaderFileName));
    const Root::CFilePath pixelPath = CShaderFiles::BuildFullPath(Root::CFilePath(files.m_strPixelShaderFileName));
    const std::vector<Root::CString> defineLines = CShaderFiles::ParseDefines(files.m_strDefines);
    // These pointers borrow the buffers of defineLines, which must stay alive and unchanged until
    // CompileShaders returns.
    std::vector<const char*> defines;
    defines.reserve(defineLines.size());
    for (const Root::CString& line : defineLines)
        defines.push_back(line.GetBuffer());
    return compiler->CompileShaders(shader, defines, CShaderFiles::ParsePrecisions(files.m_strVertexShaderPrecision),
                                    CShaderFiles::ParsePrecisions(files.m_strPixelShaderPrecision), vertexPath,
                                    pixelPath);
}

bool CShader::PostDeserialize()
{
    // The result is passed on, so a shader whose program does not build also fails to deserialize.
    return LoadShader(this, m_ShaderFiles);
}

int32_t CShader::GetSize(EMemTarget target) const
{
    if (target != MtVideoMem)
        return 0;
    int32_t size = 0;
    for (const CShaderState* state : {m_pVertexShader, m_pPixelShader, m_pProgram})
        size += state != nullptr ? state->m_nSize : 0;
    return size;
}

bool CShader::TSentValue::Changed(const void* value, uint32_t bytes)
{
    // A value larger than a matrix does not fit the buffer: it counts as changed each time and is
    // not remembered.
    if (bytes > sizeof(m_arrBytes))
        return true;
    // The length is compared first; it starts at 0, so the first real value differs. A float 1.0
    // gives true, the same again false, then 2.0 true. Bytes are compared, not numbers, so 0.0 and
    // -0.0 count as different.
    if (bytes == m_nBytes && std::memcmp(m_arrBytes, value, bytes) == 0)
        return false;
    // Recorded as sent before the upload happens, so a caller that gets true must go on to upload
    // the value.
    std::memcpy(m_arrBytes, value, bytes);
    m_nBytes = bytes;
    return true;
}

int32_t CShader::FindUniformIndex(const char* name) const
{
    // A linear search by full name. The result is an index into m_arrUniforms, not a GPU location,
    // and -1 must be checked before it is used.
    for (size_t index = 0; index < m_arrUniforms.size(); ++index)
        if (m_arrUniforms[index].m_strName == name)
            return static_cast<int32_t>(index);
    return -1;
}

CShader::EHandledUniform CShader::GetHandledUniformFlag(const Root::CString& name)
{
    for (const auto& [rowName, flag] : ms_arrHandledUniforms)
    {
        // "hu_vOriginFOVPoint_3" starts with the row "hu_vOriginFOVPoint_" and gets its flag, the
        // 3 being read later by the accessor. "hu_vDimsTexture0" matches its own exact row, since
        // the family row needs the underscore.
        const bool family = rowName.EndsWith(Root::CString("_"));
        if (family ? name.StartsWith(rowName) : name == rowName)
            return flag;
    }
    return HuNone;
}
}  // namespace Library

// Only the file set is serialized; the GPU objects are made anew from it by PostDeserialize.
BEGIN_REGISTER_CLASS(Library::CShader, Library::CResource)
REGISTER_MEMBER_ALIAS(m_ShaderFiles, "shader_files", Root::MfSer)
END_REGISTER_CLASS()
