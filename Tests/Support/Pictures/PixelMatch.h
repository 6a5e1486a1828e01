#pragma once

#include "Support/Pictures/Picture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace MorvaTest
{
// The renderer tests' comparison, as MapLibre Native's render tests make it: a pixel differs when the YIQ
// distance of its colours (blended over a checkered background where alpha is below 255) exceeds the per-pixel
// threshold, and pixels that look anti-aliased in either picture are not counted. The same count as npm
// pixelmatch 7.1 gives for the same pair (Tests/Renderer/Peer). diff, when given, shows differing pixels red (a
// darker pixel in the actual picture) and anti-aliased ones yellow over a faded copy.
struct TPixelMatch
{
    int nDiffering = 0;
    int nAntiAliased = 0;
};
TPixelMatch PixelMatch(const CPicture& actual, const CPicture& expected, double threshold, CPicture* diff);

inline constexpr double kRenderThreshold = 0.1285;
inline constexpr double kRenderAllowedShare = 0.00015;

// A rendered picture against the expected PNG of its case: of the same size, and at most allowedShare of the
// pixels differing. On a difference actual.png and diff.png go to picture-failures/<name>/; with
// MORVA_UPDATE_PICTURES=1 the expected file is written instead, for a person to look at before committing it.
testing::AssertionResult MatchesRender(const CPicture& actual, const std::filesystem::path& expected,
                                       const std::string& name, double threshold = kRenderThreshold,
                                       double allowedShare = kRenderAllowedShare);
}  // namespace MorvaTest
