/*
 * Brings the renderer up once, logs what the device can do, then switches off capabilities that
 * are not to be used. Create drives the order: Initialize comes first, the report reads m_Caps
 * next, and SuppressCaps then clears bits in the same mask. CapsReport and PrecisionReport only
 * build lines of text and leave the output to their callers. Info lines depend on the debug
 * switch, while capability and CPU lines also reach the OpenGL debug channel.
 */
#include "Renderer/Source/3D/Rendering/CRenderer.h"

#include "Renderer/Source/3D/Rendering/RendererSettings.h"

#include "Library/Source/Base/CCompatibility.h"
#include "PAL/Device/CLowDevice.h"
#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/CDeletableBaseObjectSingleton.h"
#include "Root/Source/Base/CEnumInfo.h"
#include "Root/Source/Debug/CDebug.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cstdarg>

namespace Renderer
{
namespace
{
using Library::C3DTypes;

// The text is cut at 4095 characters plus the terminator, so a very long extension list loses its
// tail. The caller keeps charge of va_start and va_end, and must not read the arguments again
// after this call.
Root::CString Formatted(const char* format, va_list arguments)
{
    char text[4096];
    vsnprintf(text, sizeof(text), format, arguments);
    return Root::CString(text);
}

// Logged at Info while the debug switch is on.
void InfoLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
void InfoLine(const char* format, ...)
{
    if (!Root::CDebug::ms_bMorvaDebug)
        return;
    va_list arguments;
    va_start(arguments, format);
    const Root::CString text = Formatted(format, arguments);
    va_end(arguments);
    MORVA_LOG(Info) << text.GetBuffer();
}

// An info line that also goes to the OpenGL debug channel, whatever the switch.
void ReportLine(const Root::CString& text)
{
    // The text goes in as an argument of %s and not as the format, so a percent sign in a CPU name
    // prints as it is.
    InfoLine("%s", text.GetBuffer());
    Root::CDebug::OpenGL.Print("%s\n", text.GetBuffer());
}

const char* YesNo(bool value)
{
    return value ? "Yes" : "No";
}

// Formats without a registered name are left out together with their comma, and an empty set gives
// an empty string.
Root::CString FormatList(const CRenderer::FormatSet& formats)
{
    Root::CString list;
    for (C3DTypes::EPixelFormat format : formats)
    {
        const char* name = Root::CEnumRegistration<C3DTypes::EPixelFormat>::m_enumInfo.GetEnumConst(format);
        if (name == nullptr)
            continue;
        // Moves past each colon in turn, so the part after the last one remains: "A::B" first
        // gives ":B", then "B". A name without colons is kept whole.
        const char* shortName = name;
        for (const char* at = name; *at != '\0'; ++at)
            if (*at == ':')
                shortName = at + 1;
        if (!list.IsEmpty())
            list += ", ";
        list += shortName;
    }
    return list;
}

// The cap is looked up as one enum value, so pass a single flag and not a combination. A value
// with no registered name gives an empty string rather than null, which keeps the result fit for
// %s.
const char* ShortCapName(uint32_t cap)
{
    const char* name = Root::CEnumRegistration<CRenderer::ECaps>::m_enumInfo.GetEnumConst(cap);
    if (name == nullptr)
        return "";
    const char* shortName = name;
    for (const char* at = name; *at != '\0'; ++at)
        if (*at == ':')
            shortName = at + 1;
    return shortName;
}

bool ContainsNoCase(const Root::CString& text, const char* word)
{
    return text.FindNoCase(word) != text.end();
}

bool IsVendorAndRenderer(const CRenderer::TCaps& caps, const char* vendor, const char* renderer)
{
    return ContainsNoCase(caps.m_strVendor, vendor) && ContainsNoCase(caps.m_strRenderer, renderer);
}

// Several rules may name the same cap; the check keeps one log line for each, in the order first
// added. The linear search suits a list of a few flags.
void AddOnce(std::vector<uint32_t>& list, uint32_t cap)
{
    if (std::find(list.begin(), list.end(), cap) == list.end())
        list.push_back(cap);
}

// Types 0 to 5 index the table, so 4 gives "mediump int"; other values give an empty string
// instead of a read past the end.
const char* PrecisionName(int type)
{
    static const char* const kNames[] = {"lowp float", "mediump float", "highp float",
                                         "lowp int",   "mediump int",   "high int"};
    return type >= 0 && type < 6 ? kNames[type] : "";
}
}  // namespace

bool CRenderer::Create(PAL::Graphics::IHostView* view)
{
    if (m_bInitialized)
    {
        MORVA_LOG(Warn) << "Renderer already initialized";
        return true;
    }
    if (!Initialize(view))
    {
        MORVA_LOG(Error) << "Renderer initialization failed!!!";
        return false;
    }
    // Set after Initialize, so these replace any values it may have stored there.
    ms_nSamples = 0;
    ms_eDepthFormat = C3DTypes::PfDepth24Stencil8;
    // The report must precede SuppressCaps, otherwise the suppressed caps would be logged as if
    // the device lacked them.
    WriteCapsReport();
    SuppressCaps();

    CCpuInfo cpu;
    if (CLowDevice::DeviceGetCpuInfo(&cpu))
    {
        ReportLine(Root::CString("CPU: ") + cpu.m_szName);
        if (cpu.m_dwCores != 0)
        {
            Root::CString line;
            line.FormatPriv(" Cores: %d", static_cast<int>(cpu.m_dwCores));
            ReportLine(line);
            line.FormatPriv(" Speed (Mhz): %d", static_cast<int>(cpu.m_dwCoreMHz[0]));
            ReportLine(line);
            ReportLine(Root::CString(" Little endian: ") + YesNo(true));
        }
        InfoLine("%s", "");
    }
    for (const Root::CString& line : PrecisionReport())
        InfoLine("%s", line.GetBuffer());
    return m_bInitialized;
}

std::vector<Root::CString> CRenderer::CapsReport() const
{
    std::vector<Root::CString> lines;
    // Formats one entry and appends it. The values go on to printf-style formatting, so strings
    // must be passed as GetBuffer() pointers and sizes cast to int to match %d.
    const auto line = [&lines](const char* format, auto... values) {
        Root::CString text;
        text.FormatPriv(format, values...);
        lines.push_back(text);
    };
    const TCaps& caps = m_Caps;
    auto has = [&caps](uint32_t cap) { return YesNo((caps.m_dwCaps & cap) != 0); };
    line("Software renderer: %s", YesNo(caps.m_bSoftwareRenderer));
    line("Caps: %d", static_cast<int>(caps.m_dwCaps));
    line("Wireframe supported: %s", has(RcWireframe));
    line("Floating-point format accepted: %s", has(RcFloatingPoints));
    line("Fixed-points format accepted: %s", has(RcFixedPoints));
    line("Non 2^n textures supported: %s", has(RcNonPowerOf2Texture));
    line("Limited non 2^n textures supported: %s", has(RcLimitedNonPowerOf2Texture));
    line("Vertex buffers supported: %s", has(RcVertexBuffer));
    line("Copying data between vertex buffers supported: %s", has(RcCopyVertexBuffer));
    line("Renderbuffer supported: %s", has(RcRB));
    // Limits and formats appear only when the parent cap is set, and the leading spaces show the
    // nesting: one for renderbuffer details, two for the sample limit.
    if ((caps.m_dwCaps & RcRB) != 0)
    {
        line(" Max size: %d", caps.m_nMaxRenderbufferSize);
        // The temporary list lives until the end of the full statement, by which time the lambda
        // has copied its characters, so the pointer stays valid for as long as it is used.
        line(" Color formats: %s", FormatList(caps.m_setRenderbufferColorFormats).GetBuffer());
        line(" Depth formats: %s", FormatList(caps.m_setRenderbufferDepthFormats).GetBuffer());
        line(" Blitting: %s", has(RcRBBlit));
        line(" Discarding: %s", has(RcRBDiscard));
        line(" Invaliding: %s", has(RcRBInvalidate));
        line(" Multisampling: %s", has(RcRBMultisample));
        if ((caps.m_dwCaps & RcRBMultisample) != 0)
            line("  Max samples: %d", caps.m_nMaxRenderbufferSamples);
    }
    line("Draw texture supported: %s", has(RcDrawTexture));
    line("Anisotropic filtering supported: %s", has(RcAnisotropicFiltering));
    if ((caps.m_dwCaps & RcAnisotropicFiltering) != 0)
        line(" Max anisotropy: %d", caps.m_nMaxAnisotropy);
    line("Shaders supported: %s", YesNo(caps.m_bShaders));
    if (caps.m_bShaders)
    {
        line(" Compiler supported: %s", has(RcShadersCompiler));
        line(" Binary shaders caching supported: %s", has(RcBinaryShadersCache));
        line(" Binary shaders formats: %d", static_cast<int>(caps.m_arrBinaryShaderFormats.size()));
    }
    line("Texture color formats: %s", FormatList(caps.m_setTextureColorFormats).GetBuffer());
    line("Texture depth formats: %s", FormatList(caps.m_setTextureDepthFormats).GetBuffer());
    line("Max texture size: %d", caps.m_nMaxTextureSize);
    line("Max texture units: %d", caps.m_nMaxTextureUnits);
    line("Drawing state caching supported: %s", has(RcDrawingStateCache));
    line("S3TC DXT texture compression supported: %s", has(RcS3TC));
    line("3DLabs DXT texture compression supported: %s", has(RcDXT_3DLabs));
    line("PowerVR texture compression supported: %s", has(RcPVRTC));
    line("ATC texture compression supported: %s", has(RcATC));
    line("ETC texture compression supported: %s", has(RcETC));
    line("Line width range: [%0.3f, %0.3f]", caps.m_fLineWidthRange[0], caps.m_fLineWidthRange[1]);
    line("Antialiased line width range: [%0.3f, %0.3f]", caps.m_fAALineWidthRange[0], caps.m_fAALineWidthRange[1]);
    line("Point size range: [%0.3f, %0.3f]", caps.m_fPointSizeRange[0], caps.m_fPointSizeRange[1]);
    line("Antialiased point size range: [%0.3f, %0.3f]", caps.m_fAAPointSizeRange[0], caps.m_fAAPointSizeRange[1]);
    line("Current multisampling level: %d", caps.m_nMultiSamplingLevel);
    line("Max multisampling level: %d", caps.m_nMaxMultiSamplingLevel);
    return lines;
}

// Each stage gets its heading even without recorded precisions, so the result holds at least two
// lines, vertex first.
std::vector<Root::CString> CRenderer::PrecisionReport() const
{
    std::vector<Root::CString> lines;
    for (int kind : {static_cast<int>(Library::CShaders::StVertex), static_cast<int>(Library::CShaders::StPixel)})
    {
        lines.emplace_back(kind == Library::CShaders::StVertex ? "Vertex shader precision:" : "Pixel shader precision:");
        const auto found = m_mapShaderPrecisions.find(kind);
        if (found == m_mapShaderPrecisions.end())
            continue;
        for (const ShaderPrecision& precision : found->second)
        {
            Root::CString text;
            text.FormatPriv("%s\t: range(%d, %d), precision: %d", PrecisionName(precision.m_nType),
                            precision.m_nRangeLow, precision.m_nRangeHigh, precision.m_nPrecision);
            lines.push_back(text);
        }
    }
    return lines;
}

void CRenderer::WriteCapsReport() const
{
    const TCaps& caps = m_Caps;
    InfoLine("%s renderer info:", GetClassInfo()->GetClassName().GetBuffer());
    InfoLine("Vendor: %s", caps.m_strVendor.GetBuffer());
    InfoLine("Renderer: %s", caps.m_strRenderer.GetBuffer());
    InfoLine("Version: %s", caps.m_strVersion.GetBuffer());
    InfoLine("Extensions: %s", caps.m_strExtensions.GetBuffer());
    InfoLine("Platform extensions: %s", caps.m_strPlatformExtensions.GetBuffer());
    InfoLine("\r\n");
    for (const Root::CString& line : CapsReport())
        ReportLine(line);
    InfoLine("%s", "");
}

// Collects the caps to remove from a configured list, two device checks, two caps dropped wherever
// present, and the compatibility table. The mask is left alone until the end, so each source tests
// the caps as detected and their order affects only the log.
void CRenderer::SuppressCaps()
{
    std::vector<uint32_t> suppressed;
    // Software renderers have a list of their own. The loop tests the index before the entry, so
    // six entries without a closing 0 are not read past the end.
    const ECaps* settings = m_Caps.m_bSoftwareRenderer ? ms_arrSuppressedCapsSW : ms_arrSuppressedCaps;
    // Only the entries before the first 0, and at most six, count.
    for (int i = 0; i < 6 && settings[i] != 0; ++i)
        if ((settings[i] & m_Caps.m_dwCaps) != 0)
            AddOnce(suppressed, settings[i]);
    if (GetRendererIdentifier() == 1 && IsVendorAndRenderer(m_Caps, "Qualcomm", "Adreno") &&
        (m_Caps.m_dwCaps & RcNonPowerOf2Texture) != 0)
        AddOnce(suppressed, RcNonPowerOf2Texture);
    if (GetRendererIdentifier() == 2 && IsVendorAndRenderer(m_Caps, "Vivante", "Vivante"))
        AddOnce(suppressed, RcRBBlit);
    // These two are dropped on each device that reports them, whatever the lists and the table
    // say.
    for (uint32_t cap : {static_cast<uint32_t>(RcBinaryShadersCache), static_cast<uint32_t>(RcDrawingStateCache)})
        if ((m_Caps.m_dwCaps & cap) != 0)
            AddOnce(suppressed, cap);

    Library::CCompatibility& table = Root::CDeletableBaseObjectSingleton<Library::CCompatibility>::ref();
    if (Library::CCompatibility::ms_bTableEnabled && !Library::CCompatibility::ms_bUberDevice &&
        table.m_bWhitelisted && table.m_arrItems.size() > Library::CCompatibility::CiSuppressedRendererFlags)
    {
        // The size test above has to come before this index. dynamic_cast gives null both for an
        // empty slot and for an item of another type, so either one simply adds nothing.
        const auto* item = dynamic_cast<const CSuppressedRenderedFlags*>(
            table.m_arrItems[Library::CCompatibility::CiSuppressedRendererFlags].get());
        // Walks single bits upward: flags of 5 match at 1 and 4, which gives each cap its own log
        // line. Bits above RcCopyVertexBuffer are ignored, so a new, higher cap needs a new bound.
        if (item != nullptr && item->m_dwFlags != 0)
            for (uint32_t cap = 1; cap <= RcCopyVertexBuffer; cap <<= 1)
                if ((item->m_dwFlags & cap) != 0 && (m_Caps.m_dwCaps & cap) != 0)
                    AddOnce(suppressed, cap);
    }
    if (suppressed.empty())
        return;
    InfoLine("Suppressing supported renderer caps:");
    // Clearing a bit leaves the others alone: a mask of 7 without cap 2 becomes 5. From here on,
    // tests of m_Caps see the cap as unsupported.
    for (uint32_t cap : suppressed)
    {
        InfoLine("%s", ShortCapName(cap));
        m_Caps.m_dwCaps &= ~cap;
    }
    InfoLine("%s", "");
}
}  // namespace Renderer
