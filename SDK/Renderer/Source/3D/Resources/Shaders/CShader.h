#pragma once

#include "Renderer/Source/3D/Resources/Shaders/CShaderFiles.h"
#include "Renderer/Source/3D/Resources/Types/C3DTypes.h"
#include "Renderer/Source/3D/Resources/Types/ResourceKinds.h"
#include "Renderer/Source/Resources/CResource.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include "Library/Source/Math/Matrix4.h"
#include "Library/Source/Math/Point2.h"
#include "Library/Source/Math/Point3.h"
#include "Library/Source/Math/Point4.h"
#include "PAL/System/Sigslot.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Renderer
{
class CCamera;
class CGeometryObject;
}  // namespace Renderer

namespace Library
{
class CTexture;

// One linked GPU program: its vertex shader, pixel shader and program objects, and the lists of the program's
// active uniforms and vertex attributes that effects and the object renderers bind to. A skin describes one by its
// "shader_files"; the file shader manager makes one per distinct file set.
//
// Built-in uniforms are uniforms whose names are in the table below ("hu_mPMVMatrix", "hu_fFrameTime" ...): the
// engine gives them their values at every draw, through the accessor of the uniform's data type, from the camera
// and the object of the draw (ms_pCamera, ms_pObject), the renderer and the frame.
//
//   Library::CShader shader;
//   bool linked = Library::CShader::LoadShader(&shader, Library::CShaderFiles("common.vsh", "common.psh", "", "", ""));
//   int sampler = shader.FindUniformIndex("u_tAmbient");
class CShader : public CResource
{
    DECLARE_CLASS(Library::CShader)

public:
    // The built-in flag of a uniform: one bit a row of the table (bit 15 belongs to none).
    enum EHandledUniform : uint64_t
    {
        HuNone = 0,
        HuPMVMatrix = 1ull << 0,
        HuMVMatrix = 1ull << 1,
        HuPVMatrix = 1ull << 2,
        HuPMatrix = 1ull << 3,
        HuMMatrix = 1ull << 4,
        HuVMatrix = 1ull << 5,
        HuNormalizedViewDir = 1ull << 6,
        HuNormalizedViewDirOS = 1ull << 7,
        HuFrameTime = 1ull << 8,
        HuSin11 = 1ull << 9,
        HuCameraPos = 1ull << 10,
        HuCameraPosOS = 1ull << 11,
        HuCameraPosNP = 1ull << 12,
        HuCameraNearFar = 1ull << 13,
        HuCameraDistanceToMpp = 1ull << 14,
        HuGroundMpp = 1ull << 16,
        HuRealGroundMpp = 1ull << 17,
        HuGroundDistance = 1ull << 18,
        HuGroundDistanceInKm = 1ull << 19,
        HuDiscreteLog2GroundDistanceInKm = 1ull << 20,
        HuDimsTexture0 = 1ull << 21,
        HuDimsTexture1 = 1ull << 22,
        HuDimsTextureOf = 1ull << 23,
        HuSceneTexture0 = 1ull << 24,
        HuSceneTexture1 = 1ull << 25,
        HuDepthTexture0 = 1ull << 26,
        HuDepthTexture1 = 1ull << 27,
        HuMIMatrix = 1ull << 28,
        HuMVIMatrix = 1ull << 29,
        HuLocalToGeoMatrix = 1ull << 30,
        HuAlphaTestValue = 1ull << 31,
        HuViewport = 1ull << 32,
        HuRenderPass = 1ull << 33,
        HuDistanceScaleFactor = 1ull << 34,
        HuDPIScaleFactor = 1ull << 35,
        HuPIMatrix = 1ull << 36,
        HuNormalMatrix = 1ull << 37,
        HuIsGlobeView = 1ull << 38,
        HuOriginFOVPointOf = 1ull << 39,
        HuOriginFOVVectorOf = 1ull << 40,
    };

    // The value a program's uniform last received (one value, a matrix at most): an upload of the same bytes again
    // changes nothing in the program and is skipped. Nothing is known before the first upload.
    struct TSentValue
    {
        // True, keeping the value, when it is not the one last sent.
        bool Changed(const void* value, uint32_t bytes);

        uint32_t m_nBytes = 0;
        uint8_t m_arrBytes[sizeof(Matrix4)] = {};
    };
    // An active uniform: its name (an array's without the "[0]" drivers add), location, type, array size and
    // built-in flag.
    struct TUniform
    {
        Root::CString m_strName;
        int32_t m_nLocation = 0;
        C3DTypes::EDataType m_eType = C3DTypes::DtFloat;
        int32_t m_nSize = 0;
        EHandledUniform m_eHandled = HuNone;
        // Kept by the back end; a program linked again fills a new table, which knows nothing yet.
        mutable TSentValue m_Sent;
    };
    // A vertex attribute slot; location -1 while the program does not use it.
    struct TAttribute
    {
        int32_t m_nLocation = -1;
        C3DTypes::EDataType m_eType = C3DTypes::DtUnknown;
        int32_t m_nSize = 0;
    };
    // A texture of a draw and the sampler uniform it feeds.
    struct TTexture
    {
        CTexture* m_pTexture = nullptr;
        const TUniform* m_pUniform = nullptr;

        bool operator==(const TTexture&) const = default;
    };

    CShader() = default;
    // The GPU objects go first, then every effect hears of it.
    ~CShader() override;
    CShader(const CShader&) = delete;
    CShader& operator=(const CShader&) = delete;

    // Compiles and links the program of the file set into the shader; false when a file is missing or a stage
    // does not compile or link (the compile step logs why).
    static bool LoadShader(CShader* shader, const CShaderFiles& files);
    // A skin's shader compiles once its members are read.
    bool PostDeserialize() override;
    // The three objects' sizes in video memory, nothing in main memory.
    int32_t GetSize(EMemTarget target) const override;
    // The first uniform of exactly that name, or -1.
    int32_t FindUniformIndex(const char* name) const;
    // The built-in flag of a uniform name: exact rows, or the families ending in "_" by their prefix.
    static EHandledUniform GetHandledUniformFlag(const Root::CString& name);

    // Where a built-in value is to be read, by the uniform's data type; a flag the accessor does not serve (or a
    // family name it cannot resolve) gives its stored value: 1 (or ones, white, identity, false, 0, empty).
    static const bool* GetHandledUniformDtBool(EHandledUniform flag);
    static const int* GetHandledUniformDtInt(EHandledUniform flag);
    static const float* GetHandledUniformDtFloat(EHandledUniform flag);
    static const Point2* GetHandledUniformDtFloatVec2(EHandledUniform flag, const Root::CString& name);
    static const Point3* GetHandledUniformDtFloatVec3(EHandledUniform flag, const Root::CString& name);
    static const Point4* GetHandledUniformDtFloatVec4(EHandledUniform flag);
    static const Matrix4* GetHandledUniformDtFloatMat4(EHandledUniform flag);
    static ResPtr<CTexture> GetHandledUniformDtTexture2D(EHandledUniform flag);

    CShaderState* m_pVertexShader = nullptr;
    CShaderState* m_pPixelShader = nullptr;
    CShaderState* m_pProgram = nullptr;
    // The samplers first, then the others, each group in the driver's order. Effects address uniforms by index.
    std::vector<TUniform> m_arrUniforms;
    // One slot an attribute of C3DTypes::EAttribute, indexed by it.
    std::vector<TAttribute> m_arrAttributes;
    // The indexes of the uniforms with a built-in flag, in table order.
    std::vector<int32_t> m_arrHandledUniforms;
    int32_t m_nPMVMatrixLocation = -1;
    // The index of that uniform in the table, or -1.
    int32_t m_nPMVMatrixIndex = -1;
    sigslot::signal<const CShader*> m_sigDeleted;
    CShaderFiles m_ShaderFiles;

    // The built-in table, in bit order.
    static const std::vector<std::pair<Root::CString, EHandledUniform>> ms_arrHandledUniforms;
    static const Renderer::CCamera* ms_pCamera;
    static Renderer::CGeometryObject* ms_pObject;
    // Application seconds at the start of the frame.
    static float ms_fFrameTime;
    // The textures of the draw being bound, in sampler order, and those bound to units 0, 1 ... by the last one.
    static std::vector<TTexture> ms_newTextures;
    static std::vector<TTexture> ms_arrTextures;
};
}  // namespace Library
