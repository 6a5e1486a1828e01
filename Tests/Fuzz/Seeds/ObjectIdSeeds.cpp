// Seeds of the ids' byte form: the bytes of one id of every kind, as the engine writes them.
#include "Fuzz/Seeds/SeedFolder.h"

#include "Support/MapFixtures/ObjectIdSamples.h"

namespace MorvaFuzz
{
void WriteObjectIdSeeds(const CSeedFolder& seeds)
{
    for (const auto& sample : MorvaTest::OneIdOfEveryKind())
        seeds.Add("ObjectIdFuzzer", sample.name, sample.id.Serialize().GetBytes());
}
}  // namespace MorvaFuzz
