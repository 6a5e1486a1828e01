#pragma once

#include "Renderer/Source/3D/Rendering/OpenGL/CRendererGL.h"

namespace Renderer
{
// The renderer this system makes: the shader (OpenGL ES 2 and 3) variant of the GL renderer. It creates, binds and
// deletes shader and program objects, binds textures per unit, keeps the matrices for the shaders' built-in
// uniforms and passes on only the render states an OpenGL ES 2 context has.
class CRendererGL2 : public CRendererGL
{
    DECLARE_CLASS(Renderer::CRendererGL2)

public:
    static constexpr GLuint kNoProgram = 0xFFFFFFFFu;

    CRendererGL2();

    int GetRendererIdentifier() const override { return 2; }
    bool CreateShader(Library::CShaderState** state, const void* source, int size,
                      Library::CShaders::EType type) override;
    bool BindShader(const Library::CShaderState* state) override;
    void DeleteShader(Library::CShaderState** state) override;
    void BindTexture(const Library::CTextureState* state, unsigned unit) override;
    void DeleteTexture(Library::CTextureState** state) override;
    void SetProjectionMatrix(const Library::Matrix4* matrix) override;
    void SetModelViewMatrix(const Library::Matrix4* matrix) override;
    void SetTextureMatrix(const Library::Matrix4* matrix) override;
    const Root::CString& GetShaderPath() const override { return ms_strShaderPath; }
    Root::CString ExtendShaderDefine(const Root::CString& define) const override;
    void SetStateInternal(int id, int value) override;
    void SetStateInternal(int id, unsigned value) override;
    void SetStateInternal(int id, const float& value) override;
    using CRendererGL::SetStateInternal;
    void SetDefaultStates() override;
    void GetDebugSettings(int& configIndex, bool& defaultDisplay) const override;

    static Root::CString ms_strShaderPath;
    static int32_t ms_nForcedEGLConfigIndex;
    static bool ms_bDefaultDisplay;

private:
    GLuint m_uiProgram = kNoProgram;
};
}  // namespace Renderer
