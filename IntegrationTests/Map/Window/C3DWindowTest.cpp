// The map window on Mesa's context, at both OpenGL ES levels: one engine frame per update into the host's view, a
// screenshot asked for written with the next frame drawn, and nothing drawn while the window has no size.
#include "Map/Source/Map/Groups/MapLayerKinds.h"

#include "Support/MapView/MapViewFixture.h"

#include "Renderer/Source/3D/Engine/CEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
class GLMapWindowTest : public MorvaTest::MapViewFixture
{
};

// The view with every layer switched off draws the engine's clear colour over the whole frame.
TEST_F(GLMapWindowTest, EachUpdateDrawsAFrame)
{
    OnEngine(
        [&]
        {
            Renderer::CEngine::ms_pEngine->m_dwClearColor = 0xFF204080u;
            for (int kind = 1; kind <= Map::kLayerKindCount; ++kind)
                View().ToggleGeometryGroup(static_cast<Map::EGeometryGroup>(kind), false);
        });
    const size_t before = m_HostView.m_vecFrames.size();
    Frames(2);
    EXPECT_EQ(m_HostView.m_vecFrames.size(), before + 2);
    const MorvaTest::CPicture frame = LastFrame();
    ASSERT_EQ(frame.m_nWidth, m_Size.cx);
    ASSERT_EQ(frame.m_nHeight, m_Size.cy);
    size_t other = 0;
    for (size_t k = 0; k + 3 < frame.m_vecPixels.size(); k += 4)
        other += frame.m_vecPixels[k] != 0x80 || frame.m_vecPixels[k + 1] != 0x40 || frame.m_vecPixels[k + 2] != 0x20;
    EXPECT_EQ(other, 0u);
}

TEST_F(GLMapWindowTest, AScreenshotWaitsForTheNextFrameDrawn)
{
    const std::filesystem::path shot = m_roots.Writable("shot.bmp");
    OnEngine(
        [&]
        {
            Window().Resize(Library::CSize{0, 0});
            Window().SaveScreenshot(Root::CFilePath(shot.c_str()));
        });
    const size_t before = m_HostView.m_vecFrames.size();
    Frames(1);
    EXPECT_EQ(m_HostView.m_vecFrames.size(), before) << "a window of no size draws nothing";
    OnEngine(
        [&]
        {
            EXPECT_TRUE(Window().HasPendingScreenshot());
            Window().Resize(m_Size);
        });
    EXPECT_FALSE(std::filesystem::exists(shot));
    Frames(1);
    OnEngine([&] { EXPECT_FALSE(Window().HasPendingScreenshot()); });
    std::ifstream file(shot, std::ios::binary);
    char header[26] = {};
    ASSERT_TRUE(file.read(header, sizeof header)) << shot;
    EXPECT_EQ(std::string(header, 2), "BM");
    int32_t width = 0;
    int32_t height = 0;
    std::memcpy(&width, header + 18, 4);
    std::memcpy(&height, header + 22, 4);
    EXPECT_EQ(width, m_Size.cx);
    EXPECT_EQ(std::abs(height), m_Size.cy);
}
}  // namespace
