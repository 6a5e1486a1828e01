#pragma once

#include "Renderer/Source/3D/Rendering/OpenGL/CPlatformObjectRendererGL.h"

#include "Renderer/Source/3D/Resources/Effects/CEffect.h"

#include "Root/Source/String/CFilePath.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Renderer
{
// The text of "functions.sh", read once when the programmable platform renderer is made; empty before.
extern std::string pszFunctions;

// Compiles a stage from its source list (the version line first), with the file's text placed as its
// "#preprocess" marker says; the list is as it was given afterwards.
bool _CompileShader(const Root::CFilePath& file, std::vector<const char*>& sources, uint32_t shader);
bool _LinkProgram(uint32_t program, bool linked);

// The platform object renderer of the shader back end (OpenGL ES 2 and 3): it assembles, compiles and links
// programs, binds an effect's program, its uniforms and textures, points the vertex attributes at the streams
// and applies the transformation uniform.
//
// A program's stage is assembled from, in order: the version line, the file's text before "#preprocess", the
// stage's precision block, one line a define, "functions.sh" and the file's text (after the marker).
class CPlatformObjectRendererGL2 : public CPlatformObjectRendererGL
{
    DECLARE_CLASS(Renderer::CPlatformObjectRendererGL2)

public:
    CPlatformObjectRendererGL2();

    void SetStreams(const CFlexibleVertexBufferRenderData* data, unsigned vertexOffset) override;
    void SetStreams(const CVertexStreamRenderData* vertices, const CVertexStreamRenderData* texCoords,
                    const CVertexStreamRenderData* colours, const CVertexStreamRenderData* indices) override;
    void ApplyTransformation() override;
    bool CompileShaders(Library::CShader* shader, const std::vector<const char*>& defines,
                        const Root::CString& vertexPrecision, const Root::CString& pixelPrecision,
                        const Root::CFilePath& vertexFile, const Root::CFilePath& pixelFile) override;
    // The effect's program and effect-wide uniforms; the bound flags start over for another effect or frame.
    bool BindShader(Library::CEffect* effect) override;
    // The uniforms not bound yet (the built-in ones only without an object), then the textures on their units.
    bool BindUniforms(Library::CEffect& effect, Root::CBaseObject* object) override;

private:
    // ShaderProgramsGL2.cpp.
    void FillAttributes(Library::CShader& shader, uint32_t program, std::vector<char>& name) const;
    void FillUniforms(Library::CShader& shader, uint32_t program, std::vector<char>& name) const;
    // UniformBindingGL2.cpp.
    bool BindState(const Library::CShader& shader, Library::CEffect::UniformState& state, Root::CBaseObject* object,
                   bool syncTextures, std::vector<Library::CShader::TTexture>& textures);
    void AdoptTextures(bool programChanged, Root::CBaseObject* object);
};
}  // namespace Renderer
