/*
 * Answers from numbers alone whether a car announcement may be made at a given distance, keeping
 * no state, so calls may come in any order. CommandWindow picks a distance window and time gate by
 * announcement kind, road and forcing, and hands the approach, which also depends on speed, to its
 * own test. DistanceSound and DistanceSoundFollow check separately whether the distance lies near
 * a figure the voice can say.
 */
#include "Navigation/Source/Instructions/CarTiming.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Navigation::CarTiming
{
namespace
{
using Units = Audio::CSoundSettings::EDistanceUnits;
using Band = std::pair<double, double>;

// Exact ratios, as a yard is 0.9144 m (1143/1250) and a foot 0.3048 m (381/1250).
constexpr double kYardsPerMetre = 1250.0 / 1143.0;
constexpr double kFeetPerMetre = 1250.0 / 381.0;

// Both bounds of a band are excluded, so an edge shared by two bands, such as 950, belongs to
// neither.
constexpr std::array<Band, 14> kKilometres = {{{4900, 5100}, {1900, 2100}, {950, 1100}, {850, 950}, {750, 850},
                                               {650, 750}, {550, 650}, {450, 550}, {350, 450}, {250, 350},
                                               {150, 250}, {90, 150}, {70, 90}, {20, 70}}};
// The first three bands surround 5, 2 and 1 miles: 8800, 3520 and 1760 yards.
constexpr std::array<Band, 14> kYards = {{{8700, 8900}, {3400, 3600}, {1650, 1950}, {850, 950}, {750, 850},
                                          {650, 750}, {550, 650}, {450, 550}, {350, 450}, {250, 350}, {150, 250},
                                          {90, 150}, {70, 90}, {20, 70}}};
constexpr std::array<Band, 9> kFeet = {{{26170, 26630}, {10330, 10790}, {5115, 5510}, {3740, 4620}, {3080, 3740},
                                        {2200, 3080}, {1540, 2200}, {900, 1540}, {300, 900}}};

template <size_t N> bool InBand(const std::array<Band, N>& bands, double value)
{
    return std::any_of(bands.begin(), bands.end(),
                       [value](const Band& band) { return band.first < value && value < band.second; });
}

// Half open, so windows that meet do not overlap: at 550 m a forced junction is in the early
// window, not in prepare.
bool Inside(double d, double from, double to)
{
    return from <= d && d < to;
}

// A window of one column: [from, to), or above from when to is 0.
Window Column(double d, double from, double to, uint32_t minTime)
{
    // The time gate is returned even when the distance is outside the window.
    const bool ok = to == 0 ? d > from : Inside(d, from, to);
    return {ok, minTime};
}

Window Approaching(const Road& road, bool forced, double d, double v, bool isEnd)
{
    if (forced && d < 100)
        return {true, 1000};
    // d / v, with a standing vehicle infinitely far from a junction ahead and nowhere at one it stands on.
    const bool moreThanASecond = v > 0 ? d > v : d > 0;
    // At distance 0 the one-second test fails, so a waypoint or destination needs this exception
    // while the vehicle still moves.
    const bool atTheEnd = v > 0 && d == 0 && isEnd;
    // Forcing waives the one-second test but not the reach. In town at 10 m/s the reach is 50 m:
    // 45 m passes, while 8 m is under a second away and passes only when forced.
    if (d <= ApproachReach(road, v) && (moreThanASecond || atTheEnd || forced))
        return {true, 1000};
    return {};
}
}  // namespace

double ApproachReach(const Road& road, double v)
{
    // The first matching trait decides, so a controlled-access road that is also fast gets 100 m:
    // at 30 m/s the reach is 190 m.
    const double margin = road.controlledAccess ? 100 : road.fast ? 60 : road.urban ? 20 : 30;
    return 3 * v + margin;
}

Window CommandWindow(int32_t flag, const Road& road, bool forced, double d, double v, bool isEnd)
{
    switch (flag)
    {
    case 8:  // early
        // Forcing adds this range; outside it the road's own window below still applies.
        if (forced && Inside(d, 550, 1050))
            return {true, 2000};
        if (road.controlledAccess)
            return Column(d, 2100, 5200, 5000);
        if (road.fast)
            return Column(d, 750, 1050, 2000);
        if (road.urban)
            return {false, 2000};
        return Column(d, 550, 660, 2000);
    case 1:  // prepare
        if (forced && Inside(d, 100, 550))
            return {true, 2000};
        if (road.controlledAccess)
            return Column(d, 100, 3200, 5000);
        if (road.fast)
            return Column(d, 100, 650, 5000);
        if (road.urban)
            return Column(d, 100, 230, 2000);
        return Column(d, 100, 450, 2000);
    case 16:  // follow
        // Unlike early and prepare, forcing replaces the road's window here.
        if (forced)
            return Column(d, 1050, 0, 2000);
        if (road.controlledAccess || road.fast)
            return Column(d, 5200, 0, 5000);
        return Column(d, 1900, 0, 2000);
    case 2:
        return Approaching(road, forced, d, v, isEnd);
    default:
        return {};
    }
}

bool DistanceSound(double d, Units units, bool voiceHasMilesFeet)
{
    switch (units)
    {
    case Audio::CSoundSettings::UnitsKilometers:
        return InBand(kKilometres, d);
    case Audio::CSoundSettings::UnitsMilesFeets:
        // A voice without miles and feet is held to the yard bands.
        if (voiceHasMilesFeet)
            return InBand(kFeet, d * kFeetPerMetre);
        return InBand(kYards, d * kYardsPerMetre);
    case Audio::CSoundSettings::UnitsMilesYards:
        return InBand(kYards, d * kYardsPerMetre);
    default:
        return true;
    }
}

bool DistanceSoundFollow(double d, Units units)
{
    if (d < 1800)
        return false;
    double converted = 0;
    uint32_t base = 0;
    switch (units)
    {
    case Audio::CSoundSettings::UnitsKilometers:
        converted = d;
        base = 1000;
        break;
    case Audio::CSoundSettings::UnitsMilesYards:
        converted = d * kYardsPerMetre;
        base = 1760;
        break;
    case Audio::CSoundSettings::UnitsMilesFeets:
        converted = d * kFeetPerMetre;
        base = 5280;
        break;
    default:
        return false;
    }
    const double whole = converted / base;
    // Integer division drops the part beyond the last whole unit. 2950 m gives 2.95 - 2 = 0.95 and
    // passes, 2500 m gives 0.5 and does not.
    const double fraction = whole - double(static_cast<uint32_t>(converted) / base);
    return fraction < 0.1 || fraction > 0.9;
}
}  // namespace Navigation::CarTiming
