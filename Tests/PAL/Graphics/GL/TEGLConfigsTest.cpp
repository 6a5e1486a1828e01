/*
 * These tests give TEGLConfigs hand-made configuration tables and check which entry its Sort
 * prefers for a wish. Chosen flattens the entries into attribute rows, sorts them, and returns the
 * winner's position in the input, with its settings if asked for. No EGL display is opened.
 */
#include "PAL/Graphics/GL/TEGLConfigs.h"

#include <EGL/egl.h>

#include <gtest/gtest.h>

#include <vector>

namespace
{
using PAL::Graphics::TConfigSettings;
using PAL::Graphics::TEGLConfigs;

// The defaults describe a configuration without a caveat that renders ES 2 and ES 3, so a test
// spells out only what it varies.
struct Config
{
    int red, green, blue, alpha, depth, stencil, sampleBuffers, samples;
    int caveat = EGL_NONE;
    int renderable = EGL_OPENGL_ES2_BIT | EGL_OPENGL_ES3_BIT;
};

// The chosen configuration's input position for a list and a wish.
int Chosen(const std::vector<Config>& list, const TConfigSettings& wish, TConfigSettings* outcome = nullptr)
{
    std::vector<int32_t> handles;
    std::vector<int32_t> values;
    for (size_t i = 0; i < list.size(); ++i)
    {
        const Config& c = list[i];
        // Handles start at 100 so that a handle returned in place of a position would be noticed.
        handles.push_back(static_cast<int32_t>(100 + i));
        // The column order is the one TEGLConfigs reads by index, so it must not change here
        // alone: depth, for instance, stands at index 7. Rows follow each other without gaps, so
        // entry i starts at values[14 * i].
        const int32_t row[14] = {c.red + c.green + c.blue + c.alpha, c.red,     c.green,   c.blue, c.alpha,
                                 c.caveat,  static_cast<int32_t>(i),  c.depth, 0,   c.sampleBuffers,
                                 c.samples, c.stencil, EGL_PBUFFER_BIT, c.renderable};
        values.insert(values.end(), row, row + 14);
    }
    TEGLConfigs configs(handles.data(), static_cast<int>(list.size()), values.data());
    int index = -1;
    const TConfigSettings chosen = configs.Sort(wish, index);
    if (outcome != nullptr)
        *outcome = chosen;
    return index;
}

TConfigSettings Wish(int samples)
{
    TConfigSettings wish;
    wish.nSurfaceType = EGL_PBUFFER_BIT;
    wish.nRenderableType = EGL_OPENGL_ES2_BIT;
    wish.eColorFormat = 1;   // RGBA8888
    wish.eDepthFormat = 10;  // depth 24, stencil 8
    wish.nSamples = samples;
    return wish;
}

TEST(TEGLConfigs, OrderingRules)
{
    // The version is static and stays at 1.5 for tests that run later in the same process.
    TEGLConfigs::ms_nEGLVersionMajor = 1;
    TEGLConfigs::ms_nEGLVersionMinor = 5;
    const Config single{8, 8, 8, 8, 24, 8, 0, 0};
    const Config two{8, 8, 8, 8, 24, 8, 1, 2};
    const Config six{8, 8, 8, 8, 24, 8, 1, 6};
    const Config eight{8, 8, 8, 8, 24, 8, 1, 8};
    // Without a wish for samples the single-sampled one comes first; with 4 wished, 2 before 8 (nearer) and of 2
    // and 6 (equally near) the earlier stays first.
    EXPECT_EQ(1, Chosen({two, single}, Wish(0)));
    EXPECT_EQ(1, Chosen({eight, two}, Wish(4)));
    EXPECT_EQ(0, Chosen({two, six}, Wish(4)));
    // Colour distance, then depth, then stencil.
    EXPECT_EQ(1, Chosen({Config{5, 6, 5, 0, 24, 8, 0, 0}, single}, Wish(0)));
    // The better entry stands second, so the answer 1 cannot come from keeping the input order.
    // This pair differs in depth and stencil, the next in stencil alone.
    EXPECT_EQ(1, Chosen({Config{8, 8, 8, 8, 16, 0, 0, 0}, single}, Wish(0)));
    EXPECT_EQ(1, Chosen({Config{8, 8, 8, 8, 24, 0, 0, 0}, single}, Wish(0)));
    // A caveat, or a renderable type without the wished bits, comes last.
    Config slow = single;
    slow.caveat = EGL_SLOW_CONFIG;
    // The slow entry fits the wish exactly and still loses to one with poorer colour, depth and
    // stencil.
    EXPECT_EQ(1, Chosen({slow, Config{5, 6, 5, 0, 16, 0, 0, 0}}, Wish(0)));
    Config desktop = single;
    desktop.renderable = EGL_OPENGL_BIT;
    EXPECT_EQ(1, Chosen({desktop, Config{4, 4, 4, 4, 16, 0, 0, 0}}, Wish(0)));
}

TEST(TEGLConfigs, OutcomeOfTheChosenConfig)
{
    TConfigSettings outcome;
    // The outcome describes the entry found, not the wish: RGBA8888 was asked for and RGB565 is
    // reported.
    EXPECT_EQ(0, Chosen({Config{5, 6, 5, 0, 24, 8, 1, 4}}, Wish(4), &outcome));
    EXPECT_EQ(2, outcome.eColorFormat);   // RGB565
    EXPECT_EQ(10, outcome.eDepthFormat);  // depth 24, stencil 8
    EXPECT_EQ(4, outcome.nSamples);
    EXPECT_EQ(EGL_PBUFFER_BIT, outcome.nSurfaceType);
    EXPECT_EQ(0, outcome.nMaxSamples);
    EXPECT_EQ(7, TEGLConfigs::FindAttrIndex(EGL_DEPTH_SIZE));
    // An attribute that has no column gives -1.
    EXPECT_EQ(-1, TEGLConfigs::FindAttrIndex(EGL_LEVEL));
}
}  // namespace
