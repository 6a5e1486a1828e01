#pragma once

#include "Support/Samples/CompressedFixtures.h"

namespace MorvaFuzz
{
// The Zstandard dictionary that the block target decodes with and that its seeds are compressed with: trained
// from the fixture writer's sample text, so every process makes the same one.
const MorvaTest::Bytes& ZstdFuzzDictionary();
}  // namespace MorvaFuzz
