// Assembling, compiling and linking the shader programs of the shader back end, and recording their attributes
// and uniforms in the shader.
#include "Renderer/Source/3D/Rendering/OpenGL/CPlatformObjectRendererGL2.h"

#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Rendering/OpenGL/ArrayState.h"
#include "Renderer/Source/3D/Rendering/OpenGL/GLDataTypes.h"
#include "Renderer/Source/3D/Rendering/OpenGL/GLStates.h"

#include "Library/Source/File/CFile.h"
#include "Root/Source/Debug/CDebug.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace Renderer
{
// Text of the shared functions file, put into the prologue of both stages. Prologue hands out a
// raw pointer into this string, so it must not change while a source list built from it is still
// in use.
std::string pszFunctions;

namespace
{
using Library::C3DTypes;
using Library::CShader;

constexpr const char kMarker[] = "#preprocess";
// sizeof counts the terminating null, so the 12 bytes of the array give a length of 11.
constexpr size_t kMarkerLength = sizeof(kMarker) - 1;
// The limit matters only while debugging; otherwise the first attempt decides.
constexpr int kCompileAttempts = 3;
// What the renderer counts for the statistics of one shader object.
constexpr int kShaderStateSize = 10240;

bool IsES()
{
    return (CLowGL::m_dwRendererCaps & CLowGL::CapES) != 0;
}

// The whole file, or none when it cannot be opened.
std::optional<std::string> ReadFile(const Root::CFilePath& path)
{
    Library::CFile file;
    if (!file.Open(path, Library::CFile::EAccessMode::Read).IsSuccess())
        return std::nullopt;
    // Sized by the file's length first, then cut to the count actually read, so a short read
    // leaves no trailing zero bytes in the source.
    std::string text(file.GetLength(), '\0');
    unsigned int read = 0;
    if (!text.empty())
        file.Read(text.data(), static_cast<unsigned int>(text.size()), &read);
    text.resize(read);
    return text;
}

// The prologue of a stage: version, precision block, defines and the shared functions; the file goes in later.
std::vector<const char*> Prologue(bool vertexStage, const std::vector<const char*>& defines, const Root::CString& precision)
{
    // The list borrows its pointers from literals, the caller's defines and precision string, and
    // pszFunctions; these must outlive the compilation.
    std::vector<const char*> sources;
    // GLSL wants the version directive before other code, and _CompileShader relies on it being
    // element 0 when it inserts text at position 1.
    sources.push_back(IsES() ? "#version 100\r\n" : "#version 120\r\n");
    // Desktop GLSL 1.20 has no precision qualifiers, so they are defined away and a precision
    // block passed by the caller is not used. On ES the caller's block replaces the default one
    // entirely. A fragment stage needs such a block because ES gives it no default precision for
    // floats.
    if (!IsES())
        sources.push_back("#define highp\r\n#define mediump\r\n#define lowp\r\n");
    else if (!precision.IsEmpty())
        sources.push_back(precision.GetBuffer());
    else
        sources.push_back(vertexStage ? "precision highp float;\r\n"
                                      : "precision mediump float;\r\nprecision mediump sampler2D;\r\n");
    sources.insert(sources.end(), defines.begin(), defines.end());
    if (!pszFunctions.empty())
        sources.push_back(pszFunctions.c_str());
    return sources;
}

// The driver's log of a shader or program, at least two characters long, or nothing.
template <class LENGTH, class LOG> Root::CString InfoLog(GLuint object, LENGTH&& length, LOG&& log)
{
    // Works for shaders and programs alike, as the two GL functions are passed in. The reported
    // size includes the terminating null, so a size of 1 means an empty log.
    GLint size = 0;
    length(object, GL_INFO_LOG_LENGTH, &size);
    if (size < 2)
        return Root::CString();
    std::string text(static_cast<size_t>(size), '\0');
    GLsizei written = 0;
    log(object, size, &written, text.data());
    // The written count excludes the terminating null: a 40-character log reports size 41 and
    // writes 40, and the text is cut to 40.
    text.resize(static_cast<size_t>(std::max(written, 0)));
    return text.size() < 2 ? Root::CString() : Root::CString(text);
}

// A uniform name without the "[0]" a driver reports for an array, also for an array of one element.
Root::CString UniformName(const char* reported)
{
    std::string name = reported;
    // Only a suffix is removed: "weights[0]" becomes "weights", while "lights[0].colour" stays
    // whole.
    if (name.size() >= 3 && name.compare(name.size() - 3, 3, "[0]") == 0)
        name.resize(name.size() - 3);
    return Root::CString(name);
}
}  // namespace

CPlatformObjectRendererGL2::CPlatformObjectRendererGL2()
{
    // When the file cannot be opened, pszFunctions keeps its content, and Prologue leaves it out
    // if that is empty.
    if (std::optional<std::string> text = ReadFile(Library::CShaderFiles::BuildFullPath(Root::CFilePath("functions.sh"))))
        pszFunctions = std::move(*text);
}

// Compiles one stage from the prologue plus the file's text. For a file holding A, the marker line
// and B, the driver gets version, A, the rest of the prologue, B. Without a marker the whole file
// comes last. An unopenable file returns false at once, without a log entry.
bool _CompileShader(const Root::CFilePath& file, std::vector<const char*>& sources, uint32_t shader)
{
    const bool debugging = Root::CDebug::ms_bMorvaDebug;
    for (int attempt = 0; attempt < kCompileAttempts; ++attempt)
    {
        const std::optional<std::string> text = ReadFile(file);
        if (!text)
            return false;
        // The text before the marker goes right after the version line, the text after its line break last.
        std::string before;
        const char* after = text->c_str();
        const size_t marker = text->size() >= kMarkerLength ? text->find(kMarker) : std::string::npos;
        // A fresh copy per attempt: the insertion below must not pile up in the caller's list, and
        // the pointers into this attempt's text die with it.
        std::vector<const char*> list = sources;
        if (marker != std::string::npos)
        {
            before = text->substr(0, marker);
            // The extra 1 skips one character of line break: a marker at offset 20 makes the rest
            // start at 20 + 11 + 1 = 32. The minimum keeps the pointer on the terminating null
            // when the marker ends the file.
            after = text->c_str() + std::min(marker + kMarkerLength + 1, text->size());
            list.insert(list.begin() + 1, before.c_str());
        }
        list.push_back(after);
        // Null lengths tell GL that the strings are null-terminated. GL copies them during the
        // call, so the local strings may go afterwards.
        CLowGL::glShaderSource(shader, static_cast<GLsizei>(list.size()), list.data(), nullptr);
        CLowGL::glCompileShader(shader);
        GLint status = GL_FALSE;
        CLowGL::glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
        const bool compiled = status == GL_TRUE;
        if (!compiled)
            MORVA_LOG(Error) << "Error compiling shader " << file.GetBuffer();
        // A successful compilation can still carry warnings; while debugging these are logged as
        // information.
        if (!compiled || debugging)
        {
            const Root::CString log = InfoLog(shader, CLowGL::glGetShaderiv, CLowGL::glGetShaderInfoLog);
            if (!log.IsEmpty() && !compiled)
                MORVA_LOG(Error) << log;
            else if (!log.IsEmpty())
                MORVA_LOG(Info) << log;
        }
        // Only while debugging is a failed file read and compiled again: it may be being edited.
        if (compiled || !debugging)
            return compiled;
    }
    return false;
}

// With linked set, the program is taken as already linked and glLinkProgram is skipped; while
// debugging its log is still read. Returns whether the program is usable, whatever the log says.
bool _LinkProgram(uint32_t program, bool linked)
{
    GLint status = linked ? GL_TRUE : GL_FALSE;
    if (!linked)
    {
        CLowGL::glLinkProgram(program);
        CLowGL::glGetProgramiv(program, GL_LINK_STATUS, &status);
    }
    if (status == GL_TRUE && !Root::CDebug::ms_bMorvaDebug)
        return true;
    const Root::CString log = InfoLog(program, CLowGL::glGetProgramiv, CLowGL::glGetProgramInfoLog);
    if (!log.IsEmpty() && status != GL_TRUE)
        MORVA_LOG(Error) << log;
    else if (!log.IsEmpty())
        MORVA_LOG(Info) << log;
    return status == GL_TRUE;
}

// Builds both stages, links them and records the program's attributes and uniforms in the shader.
// The order is fixed: the stages must be compiled before the link, and the tables can be read only
// after it. A failure returns early, and this method does not release the states it requested
// before that point.
bool CPlatformObjectRendererGL2::CompileShaders(CShader* shader, const std::vector<const char*>& defines,
                                                const Root::CString& vertexPrecision, const Root::CString& pixelPrecision,
                                                const Root::CFilePath& vertexFile, const Root::CFilePath& pixelFile)
{
    if (CRenderer::ms_pRenderer == nullptr)
        CRenderer::Instantiate();
    CRenderer& renderer = *CRenderer::ms_pRenderer;
    renderer.CreateShader(&shader->m_pVertexShader, nullptr, kShaderStateSize, Library::CShaders::StVertex);
    std::vector<const char*> sources = Prologue(/*vertexStage=*/true, defines, vertexPrecision);
    if (!_CompileShader(vertexFile, sources, NameOf(shader->m_pVertexShader)))
        return false;
    renderer.CreateShader(&shader->m_pPixelShader, nullptr, kShaderStateSize, Library::CShaders::StPixel);
    // The pixel stage needs its own prologue, as the default precision differs; the defines are
    // shared by both stages.
    sources = Prologue(/*vertexStage=*/false, defines, pixelPrecision);
    if (!_CompileShader(pixelFile, sources, NameOf(shader->m_pPixelShader)))
        return false;

    renderer.CreateShader(&shader->m_pProgram, nullptr, kShaderStateSize, Library::CShaders::StProgram);
    const GLuint program = NameOf(shader->m_pProgram);
    CLowGL::glAttachShader(program, NameOf(shader->m_pPixelShader));
    CLowGL::glAttachShader(program, NameOf(shader->m_pVertexShader));
    // Locations bound here take effect at the next link, so this must stay before _LinkProgram. It
    // makes an attribute's location equal to its number in the name table, which FillAttributes
    // and SetStreams use as an index.
    for (GLuint attribute = 0; attribute < C3DTypes::kAttributeCount; ++attribute)
        CLowGL::glBindAttribLocation(program, attribute, TArrayStateGL2::TAttributeName::ms_arrAttributeNames[attribute]);
    // The hint, too, counts only for a later link.
    if (!IsES() && renderer.m_Caps.Has(CRenderer::RcBinaryShadersCache))
        CLowGL::glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, 1);
    if (!_LinkProgram(program, false))
    {
        MORVA_LOG(Error) << "Error linking shaders " << vertexFile.GetBuffer() << " & " << pixelFile.GetBuffer();
        return false;
    }

    GLint uniformLength = 0;
    GLint attributeLength = 0;
    CLowGL::glGetProgramiv(program, GL_ACTIVE_UNIFORM_MAX_LENGTH, &uniformLength);
    CLowGL::glGetProgramiv(program, GL_ACTIVE_ATTRIBUTE_MAX_LENGTH, &attributeLength);
    // One buffer serves both queries, so it takes the longer length; GL's lengths include the
    // terminating null. The minimum of 1 keeps the buffer non-empty for a program without active
    // names.
    std::vector<char> name(static_cast<size_t>(std::max({uniformLength, attributeLength, 1})), '\0');
    FillAttributes(*shader, program, name);
    FillUniforms(*shader, program, name);
    return true;
}

void CPlatformObjectRendererGL2::FillAttributes(CShader& shader, uint32_t program, std::vector<char>& name) const
{
    // One slot per known attribute, indexed by location and not by GL's enumeration order. Slots
    // the program does not use keep the default attribute, and assigning afresh drops entries of
    // an earlier program.
    shader.m_arrAttributes.assign(C3DTypes::kAttributeCount, CShader::TAttribute());
    GLint count = 0;
    CLowGL::glGetProgramiv(program, GL_ACTIVE_ATTRIBUTES, &count);
    for (GLint index = 0; index < count; ++index)
    {
        GLint size = 0;
        GLenum type = 0;
        CLowGL::glGetActiveAttrib(program, static_cast<GLuint>(index), static_cast<GLsizei>(name.size()), nullptr,
                                  &size, &type, name.data());
        // The active index and the location are different numbers, so the location has to be asked
        // for by name; built-in attributes give -1.
        const GLint location = CLowGL::glGetAttribLocation(program, name.data());
        // An attribute of a name outside the table has no slot.
        if (location < 0 || location >= C3DTypes::kAttributeCount)
            continue;
        shader.m_arrAttributes[static_cast<size_t>(location)] = {location, TGLDataType::GetType(type), size};
    }
}

void CPlatformObjectRendererGL2::FillUniforms(CShader& shader, uint32_t program, std::vector<char>& name) const
{
    GLint count = 0;
    CLowGL::glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    shader.m_arrUniforms.clear();
    shader.m_arrUniforms.reserve(static_cast<size_t>(count));
    shader.m_arrHandledUniforms.clear();
    // An index of -1 tells ApplyTransformation that the program has no such matrix; without the
    // reset a reused shader would keep the index of its previous program.
    shader.m_nPMVMatrixLocation = -1;
    shader.m_nPMVMatrixIndex = -1;
    // Samplers first, so that a draw's textures are collected before its texture-size uniforms are served.
    for (const bool samplers : {true, false})
        for (GLint index = 0; index < count; ++index)
        {
            GLint size = 0;
            GLenum type = 0;
            CLowGL::glGetActiveUniform(program, static_cast<GLuint>(index), static_cast<GLsizei>(name.size()), nullptr,
                                       &size, &type, name.data());
            const C3DTypes::EDataType dataType = TGLDataType::GetType(type);
            // Each uniform passes in exactly one of the two rounds. Active uniforms colour, texA,
            // matrix, texB are recorded as texA, texB, colour, matrix. Types missing from the
            // table come as DtUnknown and go with the second round.
            if ((dataType == C3DTypes::DtTexture2D) != samplers)
                continue;
            CShader::TUniform uniform;
            uniform.m_strName = UniformName(name.data());
            // Asked with the reported name, before any "[0]" is removed. GL ignores values sent to
            // location -1.
            uniform.m_nLocation = CLowGL::glGetUniformLocation(program, name.data());
            uniform.m_eType = dataType;
            uniform.m_nSize = size;
            uniform.m_eHandled = CShader::GetHandledUniformFlag(uniform.m_strName);
            // The size before the push is the index this uniform is about to get, so this and the
            // matrix index below must be taken before push_back.
            if (uniform.m_eHandled != CShader::HuNone)
                shader.m_arrHandledUniforms.push_back(static_cast<int32_t>(shader.m_arrUniforms.size()));
            if (uniform.m_eHandled == CShader::HuPMVMatrix)
            {
                shader.m_nPMVMatrixLocation = uniform.m_nLocation;
                shader.m_nPMVMatrixIndex = static_cast<int32_t>(shader.m_arrUniforms.size());
            }
            shader.m_arrUniforms.push_back(std::move(uniform));
        }
}
}  // namespace Renderer
