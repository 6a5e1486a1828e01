// Seeds of the path geometry target: two types of quads in the detailed layout, and in the compact one a type of
// 60,000 vertices followed by one that no longer fits its buffer, drawn in multi-path mode ten quads a draw.
#include "Fuzz/Seeds/SeedFolder.h"

#include <cstdint>
#include <vector>

namespace MorvaFuzz
{
namespace
{
// One call: the type and its paths of (vertex count, quads), each quad the triangles 0, 1, 3 and 0, 3, 2.
void AddCall(MorvaTest::Bytes& bytes, uint8_t type, const std::vector<std::pair<uint16_t, uint8_t>>& paths)
{
    bytes.push_back(type);
    bytes.push_back(static_cast<uint8_t>(paths.size()));
    for (const auto& [vertices, quads] : paths)
    {
        bytes.push_back(static_cast<uint8_t>(vertices & 0xFF));
        bytes.push_back(static_cast<uint8_t>(vertices >> 8));
        bytes.push_back(quads);
        for (int q = 0; q < quads; ++q)
            for (const int corner : {0, 1, 3, 0, 3, 2})
            {
                bytes.push_back(static_cast<uint8_t>(4 * q + corner));
                bytes.push_back(0);
            }
    }
}
}  // namespace

void WritePathGeometrySeeds(const CSeedFolder& seeds)
{
    MorvaTest::Bytes detailed{0x00};
    AddCall(detailed, 3, {{8, 2}, {4, 1}});
    AddCall(detailed, 0, {{12, 3}});
    seeds.Add("PathGeometryFuzzer", "detailed", detailed);

    MorvaTest::Bytes split{0x0F};
    AddCall(split, 1, {{60000, 2}});
    AddCall(split, 2, {{4000, 1}, {4000, 1}});
    seeds.Add("PathGeometryFuzzer", "split", split);
}
}  // namespace MorvaFuzz
