/*
 * Builds the message for an effect that has no shader by looking for its two source files, and
 * returns an empty string when effect and shader are both there.
 */
#include "MorvaHost/ShaderFailure.h"

#include "Library/Source/File/CFile.h"
#include "Renderer/Source/3D/Resources/Effects/CEffect.h"
#include "Renderer/Source/3D/Resources/Shaders/CShaderFiles.h"

namespace MorvaHost
{
std::string ShaderFailure(const char* what, Library::CEffect* effect, const Library::CShaderFiles& files)
{
    if (effect != nullptr && effect->GetShader() != nullptr)
        return {};
    std::string missing;
    for (const Root::CString& file : {files.m_strVertexShaderFileName, files.m_strPixelShaderFileName})
    {
        const Root::CFilePath path = Library::CShaderFiles::BuildFullPath(Root::CFilePath(file));
        // The full path is checked and named, as that is where the file is expected. With both
        // files present the cause lies in the compilation, and the message points to the log.
        if (!Library::CFile::Exists(path))
            missing += std::string(missing.empty() ? "" : ", ") + path.GetBuffer();
    }
    return std::string(what) + " shaders " + files.m_strVertexShaderFileName.GetBuffer() + " and " +
           files.m_strPixelShaderFileName.GetBuffer() + " cannot be compiled: " +
           (missing.empty() ? std::string("the log says why") : "there is no file " + missing);
}
}  // namespace MorvaHost
