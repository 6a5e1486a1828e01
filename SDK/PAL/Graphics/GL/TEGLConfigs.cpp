/*
 * Ranks a display's EGL configurations against a wish and reports what the chosen one offers. The
 * constructor copies each row of attribute values beside its handle and input position; Sort then
 * orders the copies through Before, which tries one criterion after another, and translates the
 * winner's values back into format numbers. The positions in EValue tie this code to the order of
 * ms_arrConfigAttrsList. The static EGL version is shared by all instances and has to be set
 * before Sort for the renderable type to count.
 */
#include "PAL/Graphics/GL/TEGLConfigs.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <algorithm>
#include <cstdlib>

namespace PAL::Graphics
{
// The order is the layout of a value row: EValue and the name list below follow it, so an entry
// moves in all three or in none. EGL_DEPTH_SIZE, for example, is the eighth entry and VDepth is 7.
const int32_t TEGLConfigs::ms_arrConfigAttrsList[TEGLConfig::kAttributeCount] = {
    EGL_BUFFER_SIZE, EGL_RED_SIZE,          EGL_GREEN_SIZE,     EGL_BLUE_SIZE,  EGL_ALPHA_SIZE,
    EGL_CONFIG_CAVEAT, EGL_CONFIG_ID,       EGL_DEPTH_SIZE,     EGL_NATIVE_RENDERABLE, EGL_SAMPLE_BUFFERS,
    EGL_SAMPLES,     EGL_STENCIL_SIZE,      EGL_SURFACE_TYPE,   EGL_RENDERABLE_TYPE};
const char* const TEGLConfigs::ms_arrConfigAttrsStrList[TEGLConfig::kAttributeCount] = {
    "EGL_BUFFER_SIZE",   "EGL_RED_SIZE",  "EGL_GREEN_SIZE",        "EGL_BLUE_SIZE",      "EGL_ALPHA_SIZE",
    "EGL_CONFIG_CAVEAT", "EGL_CONFIG_ID", "EGL_DEPTH_SIZE",        "EGL_NATIVE_RENDERABLE", "EGL_SAMPLE_BUFFERS",
    "EGL_SAMPLES",       "EGL_STENCIL_SIZE", "EGL_SURFACE_TYPE",   "EGL_RENDERABLE_TYPE"};
// The row number is the colour format value, so 5-6-5 without alpha is format 2; reordering the
// rows renumbers the formats.
const int32_t TEGLConfigs::ms_arrColors[5][4] = {{8, 8, 8, 0}, {8, 8, 8, 8}, {5, 6, 5, 0}, {5, 5, 5, 1}, {4, 4, 4, 4}};
// While these hold -1, Before skips its renderable type test.
int32_t TEGLConfigs::ms_nEGLVersionMajor = -1;
int32_t TEGLConfigs::ms_nEGLVersionMinor = -1;

namespace
{
// Positions of the values this chooser reads.
enum EValue
{
    VRed = 1,
    VGreen = 2,
    VBlue = 3,
    VAlpha = 4,
    VCaveat = 5,
    VDepth = 7,
    VSampleBuffers = 9,
    VSamples = 10,
    VStencil = 11,
    VSurfaceType = 12,
    VRenderableType = 13
};

// CLowGL's pixel format values of the window formats.
constexpr int32_t kDepth24 = 8;
constexpr int32_t kDepth32 = 9;
constexpr int32_t kDepth24Stencil8 = 10;

// Sums the differences of the four channels: 8-8-8-8 against format 2 (5-6-5-0) gives 3 + 2 + 3 +
// 8 = 16. A format outside the table gives 0 for every configuration, so colour then decides
// nothing.
int ColourDistance(const TEGLConfig& config, int32_t format)
{
    if (format < 0 || format > 4)
        return 0;
    const int32_t* wanted = TEGLConfigs::ms_arrColors[format];
    return std::abs(config.arrValues[VRed] - wanted[0]) + std::abs(config.arrValues[VGreen] - wanted[1]) +
           std::abs(config.arrValues[VBlue] - wanted[2]) + std::abs(config.arrValues[VAlpha] - wanted[3]);
}

int DepthDistance(const TEGLConfig& config, int32_t format)
{
    // Any format but the three named ones, -1 included, counts as a wish for 16 bits; a 24-bit
    // depth is then 8 away.
    const int wanted = format == kDepth24 || format == kDepth24Stencil8 ? 24 : format == kDepth32 ? 32 : 16;
    return std::abs(config.arrValues[VDepth] - wanted);
}

int StencilDistance(const TEGLConfig& config, int32_t format)
{
    return std::abs(config.arrValues[VStencil] - (format == kDepth24Stencil8 ? 8 : 0));
}

bool Multisampled(const TEGLConfig& config)
{
    return config.arrValues[VSampleBuffers] == 1;
}

// Whether a comes before b: the first criterion that tells them apart decides.
bool Before(const TEGLConfig& a, const TEGLConfig& b, TConfigSettings& wish)
{
    if (TEGLConfigs::ms_nEGLVersionMajor >= 1 && TEGLConfigs::ms_nEGLVersionMinor >= 2)
    {
        // All wished bits have to be present here, while for the surface type below a single
        // shared bit is enough.
        const bool aRenders = (a.arrValues[VRenderableType] & wish.nRenderableType) == wish.nRenderableType;
        const bool bRenders = (b.arrValues[VRenderableType] & wish.nRenderableType) == wish.nRenderableType;
        if (aRenders != bRenders)
            return aRenders;
    }
    const bool aPlain = a.arrValues[VCaveat] == EGL_NONE;
    const bool bPlain = b.arrValues[VCaveat] == EGL_NONE;
    if (aPlain != bPlain)
        return aPlain;
    const bool aSurface = (a.arrValues[VSurfaceType] & wish.nSurfaceType) != 0;
    const bool bSurface = (b.arrValues[VSurfaceType] & wish.nSurfaceType) != 0;
    if (aSurface != bSurface)
        return aSurface;
    if (ColourDistance(a, wish.eColorFormat) != ColourDistance(b, wish.eColorFormat))
        return ColourDistance(a, wish.eColorFormat) < ColourDistance(b, wish.eColorFormat);
    if (DepthDistance(a, wish.eDepthFormat) != DepthDistance(b, wish.eDepthFormat))
        return DepthDistance(a, wish.eDepthFormat) < DepthDistance(b, wish.eDepthFormat);
    if (Multisampled(a) && Multisampled(b))
        wish.nMaxSamples = std::max({wish.nMaxSamples, a.arrValues[VSamples], b.arrValues[VSamples]});
    if (Multisampled(a) != Multisampled(b))
        return wish.nSamples > 0 ? Multisampled(a) : !Multisampled(a);
    if (Multisampled(a) && a.arrValues[VSamples] != b.arrValues[VSamples])
    {
        // A wish of 4 puts 2 samples (distance 2) before 8 (distance 4); 2 against 6 is a tie and
        // goes on to the stencil size. Without a wish, fewer samples come first.
        if (wish.nSamples > 0)
        {
            const int aDistance = std::abs(a.arrValues[VSamples] - wish.nSamples);
            const int bDistance = std::abs(b.arrValues[VSamples] - wish.nSamples);
            if (aDistance != bDistance)
                return aDistance < bDistance;
        }
        else
        {
            return a.arrValues[VSamples] < b.arrValues[VSamples];
        }
    }
    return StencilDistance(a, wish.eDepthFormat) < StencilDistance(b, wish.eDepthFormat);
}
}  // namespace

TEGLConfigs::TEGLConfigs(const int32_t* handles, int count, const int32_t* values)
{
    for (int i = 0; i < count; ++i)
    {
        TEGLConfig config;
        config.nHandle = handles[i];
        config.nPosition = i;
        // Row i starts at i * 14, so the third configuration's values begin at values[28]; the
        // array has to hold count * 14 entries.
        std::copy_n(values + static_cast<size_t>(i) * TEGLConfig::kAttributeCount, TEGLConfig::kAttributeCount,
                    config.arrValues);
        m_vecConfigs.push_back(config);
    }
}

int TEGLConfigs::FindAttrIndex(int32_t attribute)
{
    for (int i = 0; i < TEGLConfig::kAttributeCount; ++i)
        if (ms_arrConfigAttrsList[i] == attribute)
            return i;
    return -1;
}

TConfigSettings TEGLConfigs::Sort(const TConfigSettings& wish, int& index)
{
    TConfigSettings result;
    // An empty list leaves index untouched and returns both formats as -1.
    if (m_vecConfigs.empty())
        return result;
    // The incoming index is a place in the list before ordering, so the input position is noted
    // now to find that configuration again once sorting has moved it.
    const bool chosenInAdvance = index >= 0 && index < static_cast<int>(m_vecConfigs.size());
    const int chosenPosition = chosenInAdvance ? m_vecConfigs[static_cast<size_t>(index)].nPosition : -1;
    // Before writes nMaxSamples into the settings it is given, hence a copy of the caller's wish.
    TConfigSettings work = wish;
    work.nMaxSamples = 0;
    std::stable_sort(m_vecConfigs.begin(), m_vecConfigs.end(),
                     [&work](const TEGLConfig& a, const TEGLConfig& b) { return Before(a, b, work); });
    const auto chosen =
        chosenInAdvance ? std::find_if(m_vecConfigs.begin(), m_vecConfigs.end(),
                                       [chosenPosition](const TEGLConfig& c) { return c.nPosition == chosenPosition; })
                        : m_vecConfigs.begin();
    // Take a new list whose third configuration sorts first: an index of -1 becomes 2, its input
    // position, while an index of 2 becomes 0, its place after ordering.
    index = chosenInAdvance ? static_cast<int>(chosen - m_vecConfigs.begin()) : chosen->nPosition;
    const int32_t* v = chosen->arrValues;
    result.nSurfaceType = wish.nSurfaceType & v[VSurfaceType];
    result.nRenderableType = v[VRenderableType];
    // The first matching row ends the loop; sizes that match no row, such as 10-10-10-2, leave the
    // format at -1.
    for (int format = 0; format < 5 && result.eColorFormat < 0; ++format)
        if (v[VRed] == ms_arrColors[format][0] && v[VGreen] == ms_arrColors[format][1] &&
            v[VBlue] == ms_arrColors[format][2] && v[VAlpha] == ms_arrColors[format][3])
            result.eColorFormat = format;
    result.eDepthFormat = v[VDepth] == 16 ? 7 : v[VDepth] == 32 ? kDepth32 : v[VDepth] == 24 && v[VStencil] == 8 ? kDepth24Stencil8 : kDepth24;
    result.nSamples = v[VSampleBuffers] == 1 ? v[VSamples] : 0;
    return result;
}

}  // namespace PAL::Graphics
