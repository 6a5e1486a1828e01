/*
 * Names the recorded phrase for a distance by converting the metres to the chosen unit and finding
 * the window the result falls in. DistancePhrase empties the sound first, then picks a table and
 * its factor; Pick scans that table and writes the sound only on a hit. The windows of one table
 * never overlap, so the order of its rows does not affect the result.
 */
#include "Audio/Source/Audio/Instructions/Internal/DistancePhrases.h"

namespace Audio
{
namespace
{
// The bounds are in the unit of the table that holds the row, so a length must be converted before
// it is compared.
struct Window
{
    double low;
    double high;
    const char* sound;
    bool walkerCloses;  // a walker's window includes its upper bound
};

const Window kMetres[] = {
    {4900, 5100, "after5km.wav", false}, {1900, 2100, "after2km.wav", false}, {950, 1100, "after1km.wav", false},
    {850, 950, "after900m.wav", true},   {750, 850, "after800m.wav", true},   {650, 750, "after700m.wav", true},
    {550, 650, "after600m.wav", true},   {450, 550, "after500m.wav", true},   {350, 450, "after400m.wav", true},
    {250, 350, "after300m.wav", true},   {150, 250, "after200m.wav", true},   {90, 150, "after100m.wav", true},
    {70, 90, "after80m.wav", true},      {20, 70, "after50m.wav", true},
};

const Window kYards[] = {
    {8700, 8900, "after5mi.wav", false}, {3400, 3600, "after2mi.wav", false}, {1650, 1950, "after1mi.wav", false},
    {850, 950, "after900y.wav", false},  {750, 850, "after800y.wav", true},   {650, 750, "after700y.wav", true},
    {550, 650, "after600y.wav", true},   {450, 550, "after500y.wav", true},   {350, 450, "after400y.wav", true},
    {250, 350, "after300y.wav", true},   {150, 250, "after200y.wav", true},   {90, 150, "after100y.wav", true},
    {70, 90, "after80y.wav", true},      {20, 70, "after50y.wav", true},
};

const Window kFeet[] = {
    {26170, 26630, "after5mi.wav", false}, {10330, 10790, "after2mi.wav", false}, {5115, 5510, "after1mi.wav", false},
    {3740, 4620, "after34mile.wav", false}, {3080, 3740, "after23mile.wav", false},
    {2200, 3080, "after12mile.wav", false}, {1540, 2200, "after13mile.wav", false},
    {900, 1540, "after14mile.wav", false},  {300, 900, "after18mile.wav", false},
};

template <size_t N>
bool Pick(const Window (&windows)[N], double length, bool walkerWindows, Root::CString& sound)
{
    for (const Window& window : windows)
    {
        // A length on a shared bound fits neither neighbour, so 550 metres finds nothing; with
        // walkerWindows it equals the upper bound of the 450 to 550 row and gives after500m.wav.
        const bool below = length < window.high || (walkerWindows && window.walkerCloses && length == window.high);
        if (length > window.low && below)
        {
            sound = window.sound;
            return true;
        }
    }
    return false;
}
}  // namespace

bool DistancePhrase(double metres, CSoundSettings::EDistanceUnits units, bool voiceHasMilesFeet, bool walkerWindows,
                    Root::CString& sound)
{
    sound = Root::CString();
    switch (units)
    {
    case CSoundSettings::UnitsKilometers: return Pick(kMetres, metres, walkerWindows, sound);
    case CSoundSettings::UnitsMilesFeets:
        // 500 metres make about 1640 feet and give after13mile.wav; a voice without these phrases
        // falls through to yards, where about 547 gives after500y.wav.
        if (voiceHasMilesFeet)
            return Pick(kFeet, metres * 1250 / 381, walkerWindows, sound);
        [[fallthrough]];
    case CSoundSettings::UnitsMilesYards: return Pick(kYards, metres * 1250 / 1143, walkerWindows, sound);
    }
    return true;
}
}  // namespace Audio
