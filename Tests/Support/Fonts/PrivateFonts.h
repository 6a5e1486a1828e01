#pragma once

#include "PAL/Graphics/LowFonts/CLowFont.h"
#include "Support/Environment/BuildPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace MorvaTest
{
// Before the first test of a binary that draws text: fontconfig reads the tests' own configuration, which knows the
// DejaVu fonts alone, so that no other installed font changes a metric; the screen scale is 1; the engine's fonts
// folder is registered. Fontconfig reads its configuration once a process, so this holds for the whole binary.
// Included by one source file of such a binary.
class PrivateFontsEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        setenv("FONTCONFIG_FILE", FontsConfigFile().c_str(), /*overwrite=*/1);
        unsetenv("GDK_SCALE");
        unsetenv("QT_SCALE_FACTOR");
        ASSERT_TRUE(CLowFont::FontInitialize(FontsFolder().c_str()));
    }
    void TearDown() override { CLowFont::FontDeinitialize(); }
};

inline testing::Environment* const g_pPrivateFontsEnvironment =
    testing::AddGlobalTestEnvironment(new PrivateFontsEnvironment);
}  // namespace MorvaTest
