/*
 * Trains the dictionary on the first call from 64 sample texts, one per seed, and returns the same
 * object on later calls.
 */
#include "Fuzz/Support/ZstdFuzzDictionary.h"

namespace MorvaFuzz
{
const MorvaTest::Bytes& ZstdFuzzDictionary()
{
    static const MorvaTest::Bytes s_dictionary = []
    {
        std::vector<MorvaTest::Bytes> samples;
        for (uint32_t seed = 1; seed <= 64; ++seed)
            samples.push_back(MorvaTest::SampleText(2048, seed));
        return MorvaTest::ZstdTrainDictionary(samples);
    }();
    return s_dictionary;
}
}  // namespace MorvaFuzz
