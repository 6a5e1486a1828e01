#include "Support/Guidance/TurnWords.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace MorvaTest
{
namespace
{
constexpr int kMargin = 20;

// Junction types and infos of the route model (Routing::CJunctionBaseData).
enum Type
{
    Straight = 5,
    BearLeft = 6,
    Left = 7,
    SharpLeft = 8,
    UTurnLeft = 9,
    BearRight = 10,
    Right = 11,
    SharpRight = 12,
    UTurnRight = 13,
};

bool NamesNoSide(int info)
{
    // keep left or right (1, 2, 13 to 18), roundabout (3, 4, 5, 19), ferry (6), waypoint (7), motorway (11)
    return (info >= 1 && info <= 7) || info == 11 || (info >= 13 && info <= 19);
}

constexpr int kKeepBend = 45;
constexpr int kKeepMargin = 10;

// +1 for a keep right, -1 for a keep left (of a lane too); none for any other info.
std::optional<int> KeepSide(int info)
{
    if (info == 1 || (info >= 13 && info <= 15))
        return -1;
    if (info == 2 || (info >= 16 && info <= 18))
        return +1;
    return std::nullopt;
}

struct Band
{
    const char* word;
    int side;  // +1 right, -1 left, 0 either
    int from;  // degrees from straight on, to the side
    int to;
};

std::optional<Band> BandOf(int type)
{
    switch (type)
    {
    case Straight: return Band{"go straight on", 0, 0, 35};
    case BearLeft: return Band{"bear left", -1, 0, 45};
    case Left: return Band{"turn left", -1, 35, 130};
    case SharpLeft: return Band{"turn sharp left", -1, 130, 180};
    case UTurnLeft:
    case UTurnRight: return Band{"make a U-turn", 0, 80, 180};
    case BearRight: return Band{"bear right", +1, 0, 45};
    case Right: return Band{"turn right", +1, 35, 130};
    case SharpRight: return Band{"turn sharp right", +1, 130, 180};
    default: return std::nullopt;
    }
}
}  // namespace

std::optional<std::string> TurnWordAgainstBend(const LoggedJunction& junction)
{
    const std::optional<Band> band = BandOf(junction.type);
    if (!band || NamesNoSide(junction.info) || !junction.bend)
        return std::nullopt;
    const int bend = *junction.bend;
    // Degrees to the band's side: negative on the other side. A wide intersection may turn over its width instead.
    const auto holds = [&](int degrees)
    {
        const int toSide = band->side == 0 ? std::abs(degrees) : degrees * band->side;
        return toSide >= band->from - kMargin && toSide <= band->to + kMargin;
    };
    if (holds(bend) || (junction.through && holds(*junction.through)))
        return std::nullopt;
    return junction.Name() + ": \"" + band->word + "\" where the route bends " + std::to_string(std::abs(bend)) +
           " deg " + (bend >= 0 ? "right" : "left");
}

std::optional<std::string> KeepWordAgainstBend(const LoggedJunction& junction)
{
    const std::optional<int> side = KeepSide(junction.info);
    if (!side || !junction.bend)
        return std::nullopt;
    const int bend = *junction.bend;
    if (bend * *side >= -(kKeepBend + kKeepMargin))
        return std::nullopt;
    return junction.Name() + ": \"keep " + (*side > 0 ? "right" : "left") + "\" where the route turns " +
           std::to_string(std::abs(bend)) + " deg " + (bend >= 0 ? "right" : "left");
}

TurnWords CheckTurnWords(const std::vector<LoggedJunction>& junctions)
{
    TurnWords words;
    for (const LoggedJunction& junction : junctions)
    {
        if (!junction.bend)
            continue;
        std::optional<std::string> violation;
        if (BandOf(junction.type) && !NamesNoSide(junction.info))
            violation = TurnWordAgainstBend(junction);
        else if (KeepSide(junction.info))
            violation = KeepWordAgainstBend(junction);
        else
            continue;
        ++words.checked;
        if (violation)
            words.violations.push_back(std::move(*violation));
    }
    return words;
}
TurnWords CheckLaneSides(const std::string& log)
{
    TurnWords sides;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
    {
        int type = 0;
        int info = 0;
        int count = 0;
        int take = 0;
        int onTheLeft = 0;
        // The lanes are spoken early and when preparing; an approach says the turn alone.
        const std::string say = LogField(line, "say");
        if ((say != "early" && say != "prepare") ||
            std::sscanf(LogField(line, "junction").c_str(), "%d/%d", &type, &info) != 2 ||
            std::sscanf(LogField(line, "lanes").c_str(), "%d/%d/%d", &count, &take, &onTheLeft) != 3)
            continue;
        // Types and infos of the route model: bear, turn, sharp and U-turn left 6 to 9, right 10 to 13; keep left 1
        // and 13 to 15, right 2 and 16 to 18.
        const bool left = (type >= 6 && type <= 9) || info == 1 || (info >= 13 && info <= 15);
        const bool right = (type >= 10 && type <= 13) || info == 2 || (info >= 16 && info <= 18);
        if (left == right || take >= count)
            continue;
        ++sides.checked;
        const bool leftmost = onTheLeft == 0;
        const bool rightmost = onTheLeft + take == count;
        if ((left && rightmost && !leftmost) || (right && leftmost && !rightmost))
            sides.violations.push_back(line.substr(0, line.find(" audio=")) + ": the lanes of the other side");
    }
    return sides;
}
}  // namespace MorvaTest
