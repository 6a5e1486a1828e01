/*
 * Checks the renderer tests' pixel counter against a Node script on the same altered pictures.
 * Each case's expected picture yields four variants, which are counted in memory and also written
 * as PNG pairs. The script runs once, after the loop, over all pairs, and its output lines are
 * compared with the stored counts by index.
 */
#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/OutputLines.h"
#include "Support/Environment/TempFolder.h"
#include "Support/Pictures/PixelMatch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// Seeded changes of every expected picture of the render cases: a one-pixel shift (edges that look anti-aliased),
// a block of another colour, scattered pixels and half-transparent ones. The renderer tests' count and npm
// pixelmatch's count must be the same number.
TEST(PixelMatchPeer, CountsAsPixelmatchCounts)
{
    MorvaTest::TempFolder folder;
    std::mt19937 random(1285);
    // The threshold comes first, then two paths per pair, actual before expected; this order must
    // match that of counts.
    std::vector<std::string> arguments{std::to_string(MorvaTest::kRenderThreshold)};
    std::vector<int> counts;
    int pair = 0;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(MorvaTest::SourceFolder() / "Tests/Renderer/Render/Cases"))
    {
        MorvaTest::CPicture expected;
        ASSERT_TRUE(MorvaTest::ReadPng(entry.path() / "expected.png", expected));
        for (int variant = 0; variant < 4; ++variant)
        {
            MorvaTest::CPicture actual = expected;
            const int width = actual.m_nWidth;
            auto pixel = [&actual, width](int x, int y) { return &actual.m_vecPixels[(static_cast<size_t>(y) * width + x) * 4]; };
            // Going from right to left reads each left neighbour before it is overwritten; column
            // 0 keeps its own pixels.
            if (variant == 0)
                for (int y = 0; y < actual.m_nHeight; ++y)
                    for (int x = width - 1; x > 0; --x)
                        std::copy_n(pixel(x - 1, y), 4, pixel(x, y));
            for (int i = 0; i < (variant == 1 ? 1 : 0); ++i)
            {
                // A corner of at most 39 plus 12 pixels reaches index 50, so the pictures need at
                // least 51 pixels each way.
                const int left = static_cast<int>(random() % 40);
                const int top = static_cast<int>(random() % 40);
                // Flipping the top bit moves one colour channel by 128, for example 0x10 to 0x90;
                // alpha is left alone.
                for (int y = top; y < top + 12; ++y)
                    for (int x = left; x < left + 12; ++x)
                        pixel(x, y)[static_cast<int>(random() % 3)] ^= 0x80;
            }
            for (int i = 0; i < (variant >= 2 ? 60 : 0); ++i)
            {
                uint8_t* p = pixel(static_cast<int>(random() % width), static_cast<int>(random() % actual.m_nHeight));
                p[0] = static_cast<uint8_t>(random());
                // Variant 3 draws an alpha of 0 to 254, never fully opaque, while variant 2 keeps
                // the old one.
                p[3] = variant == 3 ? static_cast<uint8_t>(random() % 255) : p[3];
            }
            const std::string actualFile = folder.Path("actual" + std::to_string(pair) + ".png");
            const std::string expectedFile = folder.Path("expected" + std::to_string(pair) + ".png");
            ASSERT_TRUE(MorvaTest::WritePng(actualFile, actual));
            ASSERT_TRUE(MorvaTest::WritePng(expectedFile, expected));
            arguments.push_back(actualFile);
            arguments.push_back(expectedFile);
            counts.push_back(MorvaTest::PixelMatch(actual, expected, MorvaTest::kRenderThreshold, nullptr).nDiffering);
            ++pair;
        }
    }
    const std::vector<std::string> peer =
        MorvaTest::RunNodeScript(MorvaTest::SourceFolder() / "Tests/Renderer/Peer/compare.js", arguments);
    // Must stop the test on a mismatch, since the loop below indexes peer by the positions of
    // counts.
    ASSERT_EQ(counts.size(), peer.size()) << (peer.empty() ? "no output from node" : peer.front() + " " + peer.back());
    int differing = 0;
    for (size_t i = 0; i < counts.size(); ++i)
    {
        EXPECT_EQ(std::to_string(counts[i]), peer[i]) << "pair " << i;
        differing += counts[i];
    }
    // Without this, pairs that all count zero on both sides would pass while comparing nothing of
    // interest.
    EXPECT_GT(differing, 0);
}
}  // namespace
