#pragma once

#include "Renderer/Source/3D/Resources/Shaders/CShader.h"

#include "Renderer/Headers/Renderer/Resources/ResourceManager.h"

#include "Root/Source/Base/CDeletableBaseObjectSingleton.h"

namespace Library
{
// Compiles the shader of its file set; none when a file is missing or the program does not build.
class CFileShaderLoader : public CResourceLoader<CShaderFiles>
{
    DECLARE_CLASS(Library::CFileShaderLoader)

public:
    CFileShaderLoader() = default;
    explicit CFileShaderLoader(const CShaderFiles& files) : CResourceLoader(files) {}

    CResource* Load() override;
    // "vertex shader file: V, pixel shader file: P"
    Root::CString GetKeyStr() const override;
    // A missing or broken file stays so until the resources change.
    bool IsFailureFinal() const override { return true; }
};

// The shaders made from file sets, each set compiled once and shared by every effect that asks for it. Loads are
// synchronous: shaders compile with the renderer's context, on the engine thread.
//
//   Library::ResPtr<Library::CResource> shader =
//       Root::CDeletableBaseObjectSingleton<Library::CFileShaderManager>::ref().Add(
//           new Library::CFileShaderLoader(files), /*bLoad=*/true, /*bSync=*/true);
//
// Deleted with the engine's other managers at shutdown, while the renderer that made the programs still lives.
class CFileShaderManager : public CResourceManager<CShaderFiles, CResource>,
                           public Root::CDeletableBaseObjectSingleton<CFileShaderManager>
{
    DECLARE_CLASS(Library::CFileShaderManager)

public:
    CFileShaderManager() : CResourceManager(101, 32) {}
};
}  // namespace Library
