#pragma once

// The sounds and words of the warnings and the instructions' manner: per warning (speed camera, dangerous turn, speed
// limit, railway crossing, traffic, faster route, last mile) a sound file of the sounds folder ("" or "NONE" plays
// none), a text for a speech voice and a mode; the speeds of easy, medium and hard dangerous turns; whether road
// numbers, road names and city names are read; the units of spoken distances; and two instruction distances.
// Callable on any thread; a change applies to the next warning or instruction built. Changes last until the process
// ends: nothing is written back to the settings store.
//
//   Morva::Audio::AudioSettings& settings = *Morva::Audio::AudioSettings::SharedAudioSettings();
//   settings.SetSpeedCamWarnSound("NONE");
//   settings.SetUnitSettings(Morva::Audio::DistanceUnits::MilesYards);
//
// A mode is a bit set: with 2 a speech voice says the text (when it is not empty) instead of the sound; with 4 the
// voice's own phrase for the warning replaces the text; the other bits go to the audio module unchanged.

#include <string>

namespace Morva::Audio
{
enum class DistanceUnits : int
{
    MilesYards = 0,
    Kilometers = 1,
    MilesFeet = 2,
};

class AudioSettings
{
public:
    // The process's settings, over the engine's; never null.
    static AudioSettings* SharedAudioSettings();

    // Every number, switch and sound back to its default; the texts stay.
    virtual void ResetToDefault() = 0;

    virtual std::string GetSpeedCamWarnSound() const = 0;
    virtual std::string GetTTSSpeedCamWarnText() const = 0;
    virtual std::string GetDangerTurnNotifSound() const = 0;
    virtual std::string GetTTSDangerTurnNotifText() const = 0;
    virtual std::string GetSpeedLimWarnSound() const = 0;
    virtual std::string GetTTSSpeedLimWarnText() const = 0;
    virtual std::string GetWarnNearRailSound() const = 0;
    virtual std::string GetTTSWarnNearRailText() const = 0;
    virtual std::string GetTrafficNotifSound() const = 0;
    virtual std::string GetTTSTrafficNotifText() const = 0;
    virtual std::string GetScoutRouteNotifSound() const = 0;
    virtual std::string GetTTSScoutRouteNotifText() const = 0;
    virtual std::string GetLastMileNotifSound() const = 0;
    virtual std::string GetTTSLastMileNotifText() const = 0;
    virtual int GetSpeedCamFlag() const = 0;
    virtual double GetDangerTurnTypeEasy() const = 0;
    virtual double GetDangerTurnTypeMedium() const = 0;
    virtual double GetDangerTurnTypeHard() const = 0;
    virtual int GetDangerTurnNotifFlag() const = 0;
    virtual int GetSpeedLimitFlag() const = 0;
    virtual int GetWarnNearRailFlag() const = 0;
    virtual int GetTrafficNotifFlag() const = 0;
    virtual int GetScoutRouteNotifFlag() const = 0;
    virtual int GetLastMileNotifFlag() const = 0;
    virtual bool GetReadRoadNumbers() const = 0;
    virtual bool GetReadRoadNames() const = 0;
    virtual bool GetReadCityNames() const = 0;
    virtual DistanceUnits GetUnitSettings() const = 0;
    // Metres; handed to the audio module unchanged.
    virtual int GetGoAlongDistance() const = 0;
    // Metres: a manoeuvre this close after the current one is said with it.
    virtual int GetImmediatelyDistance() const = 0;

    virtual void SetSpeedCamWarnSound(const std::string& value) = 0;
    virtual void SetTTSSpeedCamWarnText(const std::string& value) = 0;
    virtual void SetDangerTurnNotifSound(const std::string& value) = 0;
    virtual void SetTTSDangerTurnNotifText(const std::string& value) = 0;
    virtual void SetSpeedLimWarnSound(const std::string& value) = 0;
    virtual void SetTTSSpeedLimWarnText(const std::string& value) = 0;
    virtual void SetWarnNearRailSound(const std::string& value) = 0;
    virtual void SetTTSWarnNearRailText(const std::string& value) = 0;
    virtual void SetTrafficNotifSound(const std::string& value) = 0;
    virtual void SetTTSTrafficNotifText(const std::string& value) = 0;
    virtual void SetScoutRouteNotifSound(const std::string& value) = 0;
    virtual void SetTTSScoutRouteNotifText(const std::string& value) = 0;
    virtual void SetLastMileNotifSound(const std::string& value) = 0;
    virtual void SetTTSLastMileNotifText(const std::string& value) = 0;
    virtual void SetSpeedCamFlag(int value) = 0;
    virtual void SetDangerTurnTypeEasy(double value) = 0;
    virtual void SetDangerTurnTypeMedium(double value) = 0;
    virtual void SetDangerTurnTypeHard(double value) = 0;
    virtual void SetDangerTurnNotifFlag(int value) = 0;
    virtual void SetSpeedLimitFlag(int value) = 0;
    virtual void SetWarnNearRailFlag(int value) = 0;
    virtual void SetTrafficNotifFlag(int value) = 0;
    virtual void SetScoutRouteNotifFlag(int value) = 0;
    virtual void SetLastMileNotifFlag(int value) = 0;
    virtual void SetReadRoadNumbers(bool value) = 0;
    virtual void SetReadRoadNames(bool value) = 0;
    virtual void SetReadCityNames(bool value) = 0;
    // A value outside the three is kilometres.
    virtual void SetUnitSettings(DistanceUnits units) = 0;
    virtual void SetGoAlongDistance(int value) = 0;
    virtual void SetImmediatelyDistance(int value) = 0;

protected:
    ~AudioSettings() = default;
};
}  // namespace Morva::Audio
