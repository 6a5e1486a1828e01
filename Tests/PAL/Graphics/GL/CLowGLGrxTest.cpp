#include "PAL/Graphics/GL/CLowGL.h"

#include "PAL/Graphics/LowFonts/FontFixture.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace
{
std::pair<int, int> AppSize()
{
    std::pair<int, int> size{0, 0};
    CLowGL::GrxGetAppSize(&size.first, &size.second);
    return size;
}

std::string RoadSignsRefusal()
{
    return CLowFont::FontGetRefusal(FontTest::MakeFont("roadsigns", 12).get());
}

// Start-up's graphics: the font layer over the fonts folder given, whose files the folder's fonts are then; the
// application's size kept as given, -1 by -1 while unknown; the stop closes the font layer, so the folder's fonts are
// looked for there no more. An empty folder leaves the font layer as it is.
TEST(CLowGLGrx, TheStartOpensTheFontsFolderAndKeepsTheApplicationsSize)
{
    const MorvaTest::TempFolder folder;
    CLowGL::GrxInitialize(folder.Path().c_str(), -1, -1);
    EXPECT_EQ(AppSize(), std::make_pair(-1, -1));
    EXPECT_EQ(RoadSignsRefusal(), "the font file " + folder.Path("roadsigns.ttf") + " does not exist");

    CLowGL::GrxSetAppSize(1280, 720);
    EXPECT_EQ(AppSize(), std::make_pair(1280, 720));
    CLowGL::GrxInitialize("", 800, 480);
    EXPECT_EQ(AppSize(), std::make_pair(800, 480));
    EXPECT_EQ(RoadSignsRefusal(), "the font file " + folder.Path("roadsigns.ttf") + " does not exist");

    CLowGL::GrxDeinitialize();
    EXPECT_EQ(RoadSignsRefusal().find(folder.Path()), std::string::npos);

    CLowGL::GrxInitialize(MorvaTest::FontsFolder().c_str(), -1, -1);
    EXPECT_EQ(RoadSignsRefusal(), "");
}
}  // namespace
