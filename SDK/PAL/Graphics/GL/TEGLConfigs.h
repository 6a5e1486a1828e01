#pragma once

#include <cstdint>
#include <vector>

namespace PAL::Graphics
{
// A wish for an EGL configuration and the outcome of a choice: surface and renderable type bits, colour and depth
// format (CLowGL's pixel format values, -1 none), sample count, and the largest sample count seen while ordering.
struct TConfigSettings
{
    int32_t nSurfaceType = 0;
    int32_t nRenderableType = 0;
    int32_t eColorFormat = -1;
    int32_t eDepthFormat = -1;
    int32_t nSamples = 0;
    int32_t nMaxSamples = 0;
};

struct TEGLConfig
{
    static constexpr int kAttributeCount = 14;
    int32_t nHandle = 0;
    int32_t nPosition = 0;
    int32_t arrValues[kAttributeCount] = {};
};

// The EGL configurations of a display in the order a context is best made with: the wished renderable type, no
// caveat, a wished surface type, the nearest colour and depth sizes, multisampling as wished, the nearest stencil
// size; stable, so equal configurations keep their order.
//
//   PAL::Graphics::TEGLConfigs configs(handles.data(), count, values.data());   // 14 values a configuration
//   int index = -1;
//   PAL::Graphics::TConfigSettings chosen = configs.Sort(wish, index);          // index: the chosen one's input position
class TEGLConfigs
{
public:
    // EGL_BUFFER_SIZE ... EGL_RENDERABLE_TYPE, the values' order.
    static const int32_t ms_arrConfigAttrsList[TEGLConfig::kAttributeCount];
    static const char* const ms_arrConfigAttrsStrList[TEGLConfig::kAttributeCount];
    // Red, green, blue and alpha bits of the five colour formats.
    static const int32_t ms_arrColors[5][4];
    static int32_t ms_nEGLVersionMajor;
    static int32_t ms_nEGLVersionMinor;

    // values: count rows of the 14 attribute values.
    TEGLConfigs(const int32_t* handles, int count, const int32_t* values);

    // With index inside the list the configuration at that position is chosen, else the first after ordering;
    // index then receives the chosen one's input position.
    TConfigSettings Sort(const TConfigSettings& wish, int& index);
    const std::vector<TEGLConfig>& GetConfigs() const { return m_vecConfigs; }

    // The position of an attribute (0x3020 to 0x3040) in the values, -1 for one not in the list.
    static int FindAttrIndex(int32_t attribute);

private:
    std::vector<TEGLConfig> m_vecConfigs;
};
}  // namespace PAL::Graphics
