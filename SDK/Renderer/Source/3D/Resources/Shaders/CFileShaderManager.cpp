/*
 * Compiles the shader of a file set on the manager's request and registers loader and manager as
 * run-time classes.
 */
#include "Renderer/Source/3D/Resources/Shaders/CFileShaderManager.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Library
{
CResource* CFileShaderLoader::Load()
{
    auto* shader = new CShader();
    if (!CShader::LoadShader(shader, m_Key))
    {
        delete shader;
        return nullptr;
    }
    // LoadShader does not store the set itself, so it is copied here, and only onto a shader that
    // linked.
    shader->m_ShaderFiles = m_Key;
    return shader;
}

Root::CString CFileShaderLoader::GetKeyStr() const
{
    Root::CString text;
    text.FormatPriv("vertex shader file: %s, pixel shader file: %s", m_Key.m_strVertexShaderFileName.GetBuffer(),
                    m_Key.m_strPixelShaderFileName.GetBuffer());
    return text;
}
}  // namespace Library

BEGIN_REGISTER_CLASS(Library::CFileShaderLoader, Library::CResourceLoaderBase)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Library::CFileShaderManager, Library::CResourceManagers)
END_REGISTER_CLASS()
