// Seeds of the turn geometry target: a hairpin the vehicle drives into, an S-bend ahead and a straight road.
#include "Fuzz/Seeds/SeedFolder.h"
#include "Fuzz/Support/TurnGeometryInput.h"

#include <cmath>
#include <vector>

namespace MorvaFuzz
{
namespace
{
// Steps around a circle of the radius (1e-5 degree), turning by the step's degrees each time.
std::vector<Library::LONGPOSITION> ArcSteps(double radius, double stepDegrees, int count)
{
    std::vector<Library::LONGPOSITION> steps;
    for (int i = 0; i < count; ++i)
    {
        const double heading = i * stepDegrees * M_PI / 180.0;
        const double chord = 2.0 * radius * std::sin(std::fabs(stepDegrees) * M_PI / 360.0);
        steps.emplace_back(static_cast<int32_t>(std::lround(chord * std::cos(heading))),
                           static_cast<int32_t>(std::lround(chord * std::sin(heading))));
    }
    return steps;
}

std::vector<Library::LONGPOSITION> Joined(std::vector<Library::LONGPOSITION> a, const std::vector<Library::LONGPOSITION>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
}  // namespace

void WriteTurnSeeds(const CSeedFolder& seeds)
{
    const std::vector<Library::LONGPOSITION> straight(8, Library::LONGPOSITION(100, 0));
    seeds.Add("TurnGeometryFuzzer", "hairpin", TurnGeometryBytes(25.0, 5, Joined(straight, ArcSteps(20.0, 30.0, 7))));
    seeds.Add("TurnGeometryFuzzer", "s-bend",
              TurnGeometryBytes(20.0, 1, Joined(Joined(straight, ArcSteps(60.0, 25.0, 5)), ArcSteps(60.0, -25.0, 5))));
    seeds.Add("TurnGeometryFuzzer", "straight", TurnGeometryBytes(30.0, 2, straight));
}
}  // namespace MorvaFuzz
