#pragma once

namespace Position
{
class CLocation;
}  // namespace Position

namespace MorvaTest
{
// Fixes on Boulevard Albert 1er in the built Monaco, heading north along it at 8 m/s, a fix a second, where the
// position module snaps them to the road once it has a few (kAlbertPremierFixes of them).
//
//   for (int k = 0; k < MorvaTest::kAlbertPremierFixes; ++k) { Feed(MorvaTest::AlbertPremierFix(k)); Frames(1, 1s); }
constexpr int kAlbertPremierFixes = 4;
Position::CLocation AlbertPremierFix(int k);
}  // namespace MorvaTest
