/*
 * Holds the texts that identify a shader program and converts them to what the compile step takes:
 * full paths, define lines and precision blocks. Paths and defines depend on the current renderer,
 * which is created on demand, so they are worked out at each call and not kept in the set.
 * Precision blocks depend on their text alone.
 */
#include "Renderer/Source/3D/Resources/Shaders/CShaderFiles.h"

#include "Renderer/Source/3D/Rendering/CRenderer.h"

#include "Library/Source/App/CStorageFolders.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/String/CStringTokenizer.h"

namespace Library
{
namespace
{
// May instantiate the renderer as a side effect. The pointer is read again afterwards and can
// still be null, so the callers keep a fallback.
Renderer::CRenderer* CurrentRenderer()
{
    if (Renderer::CRenderer::ms_pRenderer == nullptr)
        Renderer::CRenderer::Instantiate();
    return Renderer::CRenderer::ms_pRenderer;
}

// The items between ";", untrimmed: adjacent separators give an empty item, a final one a last empty item.
std::vector<Root::CString> Items(const Root::CString& text)
{
    return Root::CStringTokenizer::Split(text, Root::CString(";"));
}
}  // namespace

// Vertex comes before pixel here, the reverse of the registration order below. All five arguments
// have the same type, so the compiler does not notice a swap.
CShaderFiles::CShaderFiles(const Root::CString& vertexFile, const Root::CString& pixelFile,
                           const Root::CString& defines, const Root::CString& vertexPrecision,
                           const Root::CString& pixelPrecision)
    : m_strVertexShaderFileName(vertexFile), m_strPixelShaderFileName(pixelFile), m_strDefines(defines),
      m_strVertexShaderPrecision(vertexPrecision), m_strPixelShaderPrecision(pixelPrecision)
{
}

// The base is default-constructed, not copied, so the copy does not take over the other's base
// object state. A new member must be added here, in the assignment and in the comparison by hand.
CShaderFiles::CShaderFiles(const CShaderFiles& other)
    : Root::CBaseObject(), m_strVertexShaderFileName(other.m_strVertexShaderFileName),
      m_strPixelShaderFileName(other.m_strPixelShaderFileName), m_strDefines(other.m_strDefines),
      m_strVertexShaderPrecision(other.m_strVertexShaderPrecision),
      m_strPixelShaderPrecision(other.m_strPixelShaderPrecision)
{
}

CShaderFiles& CShaderFiles::operator=(const CShaderFiles& other)
{
    // The base part is left untouched, so the target keeps its own object state.
    m_strVertexShaderFileName = other.m_strVertexShaderFileName;
    m_strPixelShaderFileName = other.m_strPixelShaderFileName;
    m_strDefines = other.m_strDefines;
    m_strVertexShaderPrecision = other.m_strVertexShaderPrecision;
    m_strPixelShaderPrecision = other.m_strPixelShaderPrecision;
    return *this;
}

bool CShaderFiles::operator==(const CShaderFiles& other) const
{
    // The texts are compared as written: "A;B" and "B;A" are different keys. Both file names that
    // the hash uses are compared, so equal sets have equal hashes.
    return m_strVertexShaderFileName == other.m_strVertexShaderFileName &&
           m_strPixelShaderFileName == other.m_strPixelShaderFileName && m_strDefines == other.m_strDefines &&
           m_strVertexShaderPrecision == other.m_strVertexShaderPrecision &&
           m_strPixelShaderPrecision == other.m_strPixelShaderPrecision;
}

Root::CFilePath CShaderFiles::BuildFullPath(const Root::CFilePath& file)
{
    const Renderer::CRenderer* renderer = CurrentRenderer();
    // Without a renderer the shader folder is empty, and the file is looked for relative to the
    // resources folder itself.
    Root::CFilePath path = CStorageFolders::GetPath(
        CStorageFolders::PathResources, Root::CFilePath(renderer != nullptr ? renderer->GetShaderPath() : Root::CString()));
    path.AddPath(file);
    return path;
}

std::vector<Root::CString> CShaderFiles::ParseDefines(const Root::CString& defines)
{
    const Renderer::CRenderer* renderer = CurrentRenderer();
    std::vector<Root::CString> lines;
    // Empty items are passed on too, unlike in ParsePrecisions: "A;;B" gives three entries.
    // Without a renderer the items stay as they are, with no directive added.
    for (const Root::CString& item : Items(defines))
        lines.push_back(renderer != nullptr ? renderer->ExtendShaderDefine(item) : item);
    return lines;
}

// The separators are the statements' own ends: each statement gets its ";" back, so that the block compiles;
// preprocessor lines take none, and empty items give nothing.
Root::CString CShaderFiles::ParsePrecisions(const Root::CString& precisions)
{
    Root::CString block;
    for (const Root::CString& item : Items(precisions))
    {
        // Skipped so that a final ";" does not add a stray empty statement to the block.
        if (item.IsEmpty())
            continue;
        // "precision mediump float;#define X" becomes "precision mediump float;", CR LF, "#define
        // X", CR LF. The "#" must be the item's first character: after a leading space the line
        // would be taken for a statement and get a ";".
        block += item.StartsWith(Root::CString("#")) ? item + "\r\n" : item + ";\r\n";
    }
    return block;
}
}  // namespace Library

// Registered in the order pixel file, vertex file, defines, precisions: the order a skin lists them in.
BEGIN_REGISTER_CLASS(Library::CShaderFiles, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_strPixelShaderFileName, "pixel_shader_filename", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_strVertexShaderFileName, "vertex_shader_filename", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_strDefines, "defines", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_strVertexShaderPrecision, "vs_precision_defines", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_strPixelShaderPrecision, "ps_precision_defines", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()
