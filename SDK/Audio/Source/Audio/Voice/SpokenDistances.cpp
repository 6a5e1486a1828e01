/*
 * Puts distances, speeds and time spans into number texts and the unit words that go with them, in
 * the units of the sound settings. FormatDistance and TTSGetDistanceUnits share BaseLength and
 * RoundForSpeech, so number and unit word come from the same rounded length. FormatDistanceFollow
 * does its own rounding, to whole kilometres or miles.
 */
#include "Audio/Source/Audio/Voice/CSoundTranslate.h"

#include "Audio/Source/Audio/Settings/CSoundSettings.h"

namespace Audio
{
using Root::CString;

namespace
{
CSoundSettings::EDistanceUnits Units()
{
    // Read from the shared settings at each call, so a changed setting counts from the next text
    // on.
    return Root::CSingleton<CSoundSettings>::ref().m_eUnitSettings.load();
}

// A length pleasant to say: 0 below 5, then rounded in steps that grow with it (bands chosen by x, not by n).
int RoundForSpeech(double x)
{
    if (x < 5)
        return 0;
    // The fraction is cut first; then half a step is added and integer division drops the
    // remainder. 12.9 gives 10 and 13 gives 15. The bands meet without a gap: 249 gives 250, 799
    // gives 800, 9999 gives 10000.
    const int n = int(x);
    if (x < 30)
        return (n + 2) / 5 * 5;
    if (x < 250)
        return (n + 5) / 10 * 10;
    if (x < 800)
        return (n + 25) / 50 * 50;
    if (x < 10000)
        return (n + 50) / 100 * 100;
    return (n + 500) / 1000 * 1000;
}

double Yards(double metres)
{
    // 1143/1250 is 0.9144, the metres in a yard, so the factor is exact.
    return metres * 1250 / 1143;
}

double Feet(double metres)
{
    // 381/1250 is 0.3048, the metres in a foot.
    return metres * 1250 / 381;
}

// The length in the base unit of the units: metres, yards or feet; negative for a value outside the table.
double BaseLength(double metres, CSoundSettings::EDistanceUnits units)
{
    switch (units)
    {
    case CSoundSettings::UnitsKilometers: return metres;
    case CSoundSettings::UnitsMilesYards: return Yards(metres);
    case CSoundSettings::UnitsMilesFeets: return Feet(metres);
    }
    return -1;
}
}  // namespace

void CSoundTranslate::FormatDistance(meters distance, CString& number) const
{
    const CSoundSettings::EDistanceUnits units = Units();
    const double base = BaseLength(distance.value(), units);
    // A negative distance ends here as well as an unknown unit, and number keeps what it held.
    if (base < 0)
        return;
    const int r = RoundForSpeech(base);
    if (base < 5)
        number = "0";
    else if (r <= 999)
        number.Format("%d", r);
    else
    {
        // The rounded length decides, not the exact one: 950 m rounds to 1000 and becomes "1.0",
        // 949 m stays "900". In kilometres 1250 m gives "1.3" and 10600 m gives "11".
        const int perLarge = units == CSoundSettings::UnitsKilometers ? 1000
                             : units == CSoundSettings::UnitsMilesYards ? 1760
                                                                         : 5280;
        const int wholeAbove = units == CSoundSettings::UnitsMilesYards ? 3333 : 9999;
        if (r > wholeAbove)
            number.Format("%d", r / perLarge);
        else
            number.Format("%.1f", double(r) / perLarge);
    }
}

void CSoundTranslate::TTSGetDistanceUnits(meters distance, CString& number, CString& unit) const
{
    FormatDistance(distance, number);
    const CSoundSettings::EDistanceUnits units = Units();
    const double base = BaseLength(distance.value(), units);
    if (base < 0)
        return;
    const int r = RoundForSpeech(base);
    // The limit of 1000 has to agree with the 999 in FormatDistance; otherwise a number in
    // kilometres could get the word for metres.
    const char* name = units == CSoundSettings::UnitsKilometers ? (r >= 1000 ? "kilo" : "meters")
                       : units == CSoundSettings::UnitsMilesYards ? (r >= 1000 ? "miles" : "yards")
                                                                   : (r >= 1000 ? "miles" : "feets");
    // GetUnits takes the number in the same string it answers in, because the form of the word
    // depends on it.
    unit = number;
    GetUnits(unit, CString(name));
}

// Rounds to the nearest whole kilometre or mile: 1499 m gives "1", 1500 m gives "2", and below 500
// m the answer is "0". A negative length is raised to 1 and so gives "0" too.
void CSoundTranslate::FormatDistanceFollow(meters distance, CString& number) const
{
    const double metres = distance.value();
    switch (Units())
    {
    case CSoundSettings::UnitsMilesYards:
        number.Format("%d", (std::max(1, int(Yards(metres))) + 880) / 1760);
        return;
    case CSoundSettings::UnitsMilesFeets:
        // 5280 is three times 1760, so the inner step does not change the result: half a mile,
        // 2640 feet, gives 1.
        number.Format("%d", ((std::max(1, int(Feet(metres))) + 2640) / 1760 * 1760) / 5280);
        return;
    default:
        number.Format("%d", (std::max(1, int(metres)) + 500) / 1000);
    }
}

void CSoundTranslate::TTSGetSpeedUnits(double speed, CString& number, CString& unit, bool rounding, int step) const
{
    const CSoundSettings::EDistanceUnits units = Units();
    // 15625/25146 is 1/1.609344, from km/h to miles per hour. It comes before the rounding, so
    // step counts in the unit that is spoken.
    if (units == CSoundSettings::UnitsMilesYards || units == CSoundSettings::UnitsMilesFeets)
        speed = speed * 15625 / 25146;
    // A step of 0 would divide by zero in the remainder, so it means no rounding. With step 5, 52
    // becomes 54.5 less 4, printed as "50", and 53 becomes "55".
    if (rounding && step > 0)
    {
        const double w = speed + step / 2.0;
        speed = w - double(int64_t(w) % step);
    }
    number.Format("%d", int(speed));
    unit = Translate(CString(units == CSoundSettings::UnitsKilometers ? "kmh" : "mh"), CString());
}

// Left-over seconds are dropped: 3725 gives 1 hour and 2 minutes, 59 gives 0 minutes. The minutes
// are said even when they are 0.
CString CSoundTranslate::FormatTimeSpanToTTSWords(int seconds) const
{
    const int hours = seconds / 3600;
    const int minutes = (seconds - hours * 3600) / 60;
    CString minutesWord, hoursWord, minutesText, hoursText;
    minutesText.Format("%d", minutes);
    hoursText.Format("%d", hours);
    minutesWord = minutesText;
    GetUnits(minutesWord, CString("minutes"));
    hoursWord = hoursText;
    // Hours followed by at least one minute have a unit key of their own, "hours+"; a full hour
    // such as 3600 uses "hours".
    GetUnits(hoursWord, CString(seconds >= 3600 && minutes >= 1 ? "hours+" : "hours"));
    if (hours != 0)
        return hoursText + " " + hoursWord + " " + minutesText + " " + minutesWord;
    return minutesText + " " + minutesWord;
}
}  // namespace Audio
