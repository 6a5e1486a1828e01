/*
 * Finds out what the current context can do and sets its starting state. GlDetectCapabilities
 * reads the version string first, through ParseVersion, then the extension list, and derives the
 * capability bits and limits from both. The small helpers read the static members of CLowGL rather
 * than take arguments, so they give meaningful answers only once the version is parsed. Many
 * features are accepted in two ways, by a version that has them built in or by an extension name.
 * The entry points must be loaded before detection or GlInitStates runs.
 */
#include "PAL/Graphics/GL/CLowGL.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace
{
bool StartsWith(const char* text, const char* prefix)
{
    // A text shorter than the prefix differs at its terminator, so the comparison does not read
    // past its end.
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// The number at the first digit from text on; text moves past it. False, text unchanged, without a digit.
bool NextNumber(const char*& text, int32_t& number)
{
    const char* digit = text;
    // The cast matters: isdigit is undefined for a negative char, which a byte above 127 can be.
    while (*digit != '\0' && std::isdigit(static_cast<unsigned char>(*digit)) == 0)
        ++digit;
    if (*digit == '\0')
        return false;
    char* end = nullptr;
    number = static_cast<int32_t>(std::strtol(digit, &end, 10));
    // Left just behind the digits, so the next call finds the following number: from "3.2 build 7"
    // the first call takes 3 and leaves ".2 build 7", the second takes 2.
    text = end;
    return true;
}

bool IsES()
{
    return (CLowGL::m_dwRendererCaps & CLowGL::CapES) != 0;
}

bool AtLeast(int32_t major, int32_t minor)
{
    // The minor number counts only when the majors are equal: 3.0 is at least 2.1, while 2.0 is
    // not.
    return CLowGL::m_iVersionMajor > major || (CLowGL::m_iVersionMajor == major && CLowGL::m_iVersionMinor >= minor);
}

bool ES(int32_t major, int32_t minor)
{
    // False for a desktop context of any version, so its features have to be found by extension
    // name.
    return IsES() && AtLeast(major, minor);
}

void Set(uint32_t bit, bool condition)
{
    // Only adds bits; a false condition does not clear one that is already set.
    if (condition)
        CLowGL::m_dwRendererCaps |= bit;
}

void ReadRange(GLenum name, float range[2])
{
    CLowGL::glGetFloatv(name, range);
}
}  // namespace

bool CLowGL::_IsExtensionSupported(const char* list, const char* name)
{
    if (list == nullptr || name == nullptr)
        return false;
    const size_t length = std::strlen(name);
    for (const char* at = list; *at != '\0';)
    {
        // Each turn cuts out one name up to the next blank. Comparing the lengths first keeps
        // "GL_OES_depth" from matching "GL_OES_depth_texture". A trailing blank leaves an empty
        // rest, which ends the loop.
        const char* end = std::strchr(at, ' ');
        const size_t candidate = end != nullptr ? static_cast<size_t>(end - at) : std::strlen(at);
        if (candidate == length && std::strncmp(at, name, length) == 0)
            return true;
        if (end == nullptr)
            break;
        at = end + 1;
    }
    return false;
}

bool CLowGL::IsExtensionSupported(const char* name)
{
    return _IsExtensionSupported(m_lpszExtensions.c_str(), name);
}

bool CLowGL::IsAnyExtensionSupported(const char* a, const char* b)
{
    return IsExtensionSupported(a) || IsExtensionSupported(b);
}

bool CLowGL::IsAnyExtensionSupported(const char* a, const char* b, const char* c)
{
    return IsExtensionSupported(a) || IsExtensionSupported(b) || IsExtensionSupported(c);
}

bool CLowGL::IsPlatformExtensionSupported(const char* name)
{
    return _IsExtensionSupported(m_lpszPlatformExtensions, name);
}

void CLowGL::ParseVersion(const char* version)
{
    const char* at = version != nullptr ? version : "";
    bool es = false;
    if (StartsWith(at, "OpenGL ES") || StartsWith(at, "OpenGLES"))
    {
        es = true;
        m_dwRendererCaps |= CapES;
        // The common profile (CM) has floating-point entry points, the common-lite one (CL) only
        // fixed-point ones. So "OpenGL ES-CL 1.1" gets CapES here without CapFloatingPoints, and
        // CapFixedPoints and CapVersion11 below.
        if (StartsWith(at, "OpenGL ES-CM "))
        {
            at += 13;
            m_dwRendererCaps |= CapFloatingPoints;
        }
        else if (StartsWith(at, "OpenGL ES-CL "))
        {
            at += 13;
        }
        else
        {
            m_dwRendererCaps |= CapFloatingPoints;
            // Skipping the prefix is not critical, as NextNumber passes over anything that is not
            // a digit: "OpenGL ES 3.0" gives 3 and 0.
            at += StartsWith(at, "OpenGL ES ") ? 10 : StartsWith(at, "OpenGLES ") ? 9 : 0;
        }
    }
    else
    {
        m_dwRendererCaps |= CapFloatingPoints;
    }
    // The minor number is looked for only behind a major one; a number that is not found keeps its
    // earlier value.
    if (NextNumber(at, m_iVersionMajor))
        NextNumber(at, m_iVersionMinor);
    if (m_iVersionMajor == 2)
        m_dwRendererCaps |= CapVersion2;
    else if (m_iVersionMajor == 1)
    {
        // On desktop the split lies at 1.5: version 1.5 gets CapVersion11 and 1.4 gets
        // CapVersion10. On OpenGL ES any minor number other than 0 gives CapVersion11.
        if (es)
            m_dwRendererCaps |= CapFixedPoints | (m_iVersionMinor != 0 ? CapVersion11 : CapVersion10);
        else
            m_dwRendererCaps |= m_iVersionMinor >= 5 ? CapVersion11 : CapVersion10;
    }
    else
        m_dwRendererCaps |= CapVersion3;
}

void CLowGL::GlDetectCapabilities()
{
    m_lpszVendor = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
    m_lpszRenderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    m_lpszVersion = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // Has to come before everything below, since IsES, AtLeast and ES read the members it sets.
    ParseVersion(m_lpszVersion);

    m_lpszExtensions.clear();
    // A desktop core profile has no single extension string, so the names are fetched one by one.
    // The blank put after each is the separator that _IsExtensionSupported splits at.
    if (!IsES() && (m_dwRendererCaps & CapVersion3) != 0 && ms_Functions.glGetStringi != nullptr)
    {
        GLint count = 0;
        glGetIntegerv(GL_NUM_EXTENSIONS, &count);
        for (GLint i = 0; i < count; ++i)
            (m_lpszExtensions += reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i))))
                += ' ';
    }
    else if (const GLubyte* list = glGetString(GL_EXTENSIONS))
    {
        m_lpszExtensions = reinterpret_cast<const char*>(list);
    }
    // Needs the finished extension list: from desktop 3.1 on, the old functions remain only where
    // GL_ARB_compatibility is listed.
    m_bCoreProfile = !IsES() && AtLeast(3, 1) && !IsExtensionSupported("GL_ARB_compatibility");

    Set(CapS3TC, IsExtensionSupported("GL_EXT_texture_compression_s3tc"));
    Set(CapDXT, IsExtensionSupported("GL_EXT_texture_compression_dxt"));
    Set(CapPVRTC, IsExtensionSupported("GL_IMG_texture_compression_pvrtc"));
    Set(CapATC, IsAnyExtensionSupported("GL_AMD_compressed_ATC_texture", "GL_ATI_compressed_texture_atitc",
                                        "GL_ATI_texture_compression_atitc"));
    Set(CapETC, IsExtensionSupported("GL_OES_compressed_ETC1_RGB8_texture"));
    // Full support means mipmaps and repeat wrapping for textures of any size, core from OpenGL ES
    // 3. Plain ES 2 allows such sizes without these two, hence the separate limited bit; an ES 3
    // context gets both bits.
    Set(CapNonPowerOf2, ES(3, 0) || IsAnyExtensionSupported("GL_IMG_texture_npot", "GL_OES_texture_npot",
                                                            "GL_ARB_texture_non_power_of_two"));
    Set(CapLimitedNonPowerOf2, ES(2, 0) || IsExtensionSupported("GL_APPLE_texture_2D_limited_npot"));
    Set(CapVertexBuffers, ES(1, 1) || IsExtensionSupported("GL_ARB_vertex_buffer_object"));
    Set(CapDrawTexture, IsExtensionSupported("GL_OES_draw_texture"));
    if (ES(2, 0) || IsAnyExtensionSupported("GL_OES_framebuffer_object", "GL_EXT_framebuffer_object",
                                            "GL_ARB_framebuffer_object"))
    {
        m_dwRendererCaps |= CapFramebufferObjects | CapGenerateMipmaps;
        glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &m_nMaxRenderbufferSize);
        Set(CapDiscard, IsExtensionSupported("GL_EXT_discard_framebuffer"));
        Set(CapInvalidate, ES(3, 0) || IsExtensionSupported("GL_ARB_invalidate_subdata"));
        Set(CapBlit, ES(3, 0) || IsAnyExtensionSupported("GL_EXT_framebuffer_blit", "GL_NV_framebuffer_blit",
                                                         "GL_ANGLE_framebuffer_blit"));
        if (ES(3, 0) || IsAnyExtensionSupported("GL_EXT_framebuffer_multisample", "GL_ANGLE_framebuffer_multisample",
                                                "GL_APPLE_framebuffer_multisample"))
        {
            glGetIntegerv(GL_MAX_SAMPLES, &m_nMaxRenderbufferSamples);
            // The extension alone is not enough: a context that reports 0 samples does not get the
            // bit.
            Set(CapMultisample, m_nMaxRenderbufferSamples > 0);
        }
    }
    Set(CapVertexArrays, ES(3, 0) || IsAnyExtensionSupported("GL_OES_vertex_array_object", "GL_ARB_vertex_array_object"));
    Set(CapDepthTexture, ES(3, 0) || IsAnyExtensionSupported("GL_OES_depth_texture", "GL_ARB_depth_texture"));
    Set(CapES2Compatibility, IsExtensionSupported("GL_ARB_ES2_compatibility"));
    Set(CapCopyBuffer, ES(3, 0) || IsExtensionSupported("GL_ARB_copy_buffer"));
    Set(CapTimerQuery, IsES() && IsExtensionSupported("GL_EXT_disjoint_timer_query"));

    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m_nMaxTextureSize);
    ReadRange(GL_ALIASED_LINE_WIDTH_RANGE, m_fLineWidthRange);
    ReadRange(GL_ALIASED_POINT_SIZE_RANGE, m_fPointSizeRange);
    // OpenGL ES 2 and later have no query for smooth line and point sizes, so these ranges become
    // 0 instead of their initial -1.
    if (ES(2, 0))
    {
        m_fAALineWidthRange[0] = m_fAALineWidthRange[1] = 0.0f;
        m_fAAPointSizeRange[0] = m_fAAPointSizeRange[1] = 0.0f;
        glGetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &m_nMaxTextureUnits);
    }
    // What follows concerns shaders, which contexts below 2.0 do not have in their core.
    if (!AtLeast(2, 0))
        return;
    // True beforehand because a desktop context is not asked. An OpenGL ES 2 context may report
    // none and take precompiled shaders only.
    GLboolean compiler = GL_TRUE;
    if (IsES())
        glGetBooleanv(GL_SHADER_COMPILER, &compiler);
    Set(CapShaderCompiler, compiler == GL_TRUE);
    if (IsAnyExtensionSupported("GL_OES_get_program_binary", "GL_ARB_get_program_binary"))
    {
        GLint count = 0;
        glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS_OES, &count);
        if (count >= 1)
        {
            // Sized before the second query, which writes count values straight into the vector.
            m_arrBinaryShaderFormats.resize(static_cast<size_t>(count));
            glGetIntegerv(GL_PROGRAM_BINARY_FORMATS_OES, m_arrBinaryShaderFormats.data());
            m_dwRendererCaps |= CapProgramBinary;
        }
    }
}

void CLowGL::GlInitStates()
{
    // The fixed-function and desktop hints of the layer have no meaning on an OpenGL ES 2 or 3 context.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Together with the next line this only chooses which faces count as back faces; nothing is
    // culled until GL_CULL_FACE is enabled.
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    // Ordinary transparency once GL_BLEND is enabled: a source alpha of 0.25 takes a quarter of
    // the new colour and three quarters of the old.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthRangef(0.0f, 1.0f);
    // Clears to the far end of the range set above, so that with a "less" depth test anything
    // nearer passes after a clear.
    glClearDepthf(1.0f);
}
