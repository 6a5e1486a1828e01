#include "PAL/Graphics/GL/CPngHostView.h"

#include "Support/Environment/TempFolder.h"
#include "Support/Pictures/Picture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
// A presented frame is kept, not written: the file is written when asked, after the frame, so that the frame's time
// holds no PNG encoding (it was 39 ms of a 60 ms frame of the render command).
TEST(CPngHostViewTest, APresentedFrameIsWrittenOnlyWhenAsked)
{
    const MorvaTest::TempFolder folder;
    const std::string file = folder.Path("frame.png");
    PAL::Graphics::CPngHostView view(file, 2, 1);
    EXPECT_FALSE(view.Write());  // nothing presented yet
    view.Present({2, 1, {255, 0, 0, 255, 0, 0, 255, 255}});
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_TRUE(view.Write());
    MorvaTest::CPicture written;
    ASSERT_TRUE(MorvaTest::ReadPng(file, written));
    EXPECT_EQ(written.m_vecPixels, (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}));
}
}  // namespace
