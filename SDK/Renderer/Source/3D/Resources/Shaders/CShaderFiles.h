#pragma once

#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/String/CFilePath.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Library
{
// The files of one shader program: a vertex and a pixel shader file of the renderer's shader folder (names with
// their extensions, sub-folders allowed), the preprocessor defines ("A;B 1") and a precision text per stage
// ("precision mediump float;precision lowp int"). A skin's shader holds one under "shader_files", code's effect
// settings carry one, and the file shader manager compiles each distinct set once, keyed by it.
//
//   Library::CShaderFiles files("common.vsh", "common.psh", "TEXTURE0;CONST_COLOR", "", "");
//
// Two sets are the same key when the five texts are byte for byte equal; the object name takes no part.
class CShaderFiles : public Root::CBaseObject
{
    DECLARE_CLASS(Library::CShaderFiles)

public:
    CShaderFiles() = default;
    CShaderFiles(const Root::CString& vertexFile, const Root::CString& pixelFile, const Root::CString& defines,
                 const Root::CString& vertexPrecision, const Root::CString& pixelPrecision);
    CShaderFiles(const CShaderFiles& other);
    CShaderFiles& operator=(const CShaderFiles& other);

    bool operator==(const CShaderFiles& other) const;

    // The file in the current renderer's shader folder under the resources folder.
    static Root::CFilePath BuildFullPath(const Root::CFilePath& file);
    // One line a ";"-separated item, in the renderer's form ("#define A\r\n"); items are not trimmed.
    static std::vector<Root::CString> ParseDefines(const Root::CString& defines);
    // The statements of the ";"-separated text, each ended by ";" and CR LF (preprocessor lines by CR LF alone).
    static Root::CString ParsePrecisions(const Root::CString& precisions);

    Root::CString m_strVertexShaderFileName;
    Root::CString m_strPixelShaderFileName;
    Root::CString m_strDefines;
    Root::CString m_strVertexShaderPrecision;
    Root::CString m_strPixelShaderPrecision;
};
}  // namespace Library

namespace std
{
// The two file names' hashes added, wrapping: the defines and precisions do not enter it.
template <> struct hash<Library::CShaderFiles>
{
    size_t operator()(const Library::CShaderFiles& files) const
    {
        return static_cast<uint32_t>(files.m_strVertexShaderFileName.GetIntHash() +
                                     files.m_strPixelShaderFileName.GetIntHash());
    }
};
}  // namespace std
