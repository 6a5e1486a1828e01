/*
 * Holds the parts of the settings adapter that take more than a one-line forward: the shared
 * instance over the engine's singleton, the unit mapping in both directions and the text helpers.
 */
#include "Core/Audio/AudioSettingsImpl.h"

namespace Morva::Audio
{
AudioSettings* AudioSettings::SharedAudioSettings()
{
    // Built on the first call and owned by this function: callers must not delete it.
    static AudioSettingsImpl settings(Root::CSingleton<::Audio::CSoundSettings>::ref());
    return &settings;
}

void AudioSettingsImpl::ResetToDefault()
{
    m_settings.ResetToDefault();
}

DistanceUnits AudioSettingsImpl::GetUnitSettings() const
{
    // Whatever the engine holds besides its kilometers and miles-with-feet values reads as
    // MilesYards.
    switch (m_settings.m_eUnitSettings)
    {
    case ::Audio::CSoundSettings::UnitsKilometers:
        return DistanceUnits::Kilometers;
    case ::Audio::CSoundSettings::UnitsMilesFeets:
        return DistanceUnits::MilesFeet;
    default:
        return DistanceUnits::MilesYards;
    }
}

void AudioSettingsImpl::SetUnitSettings(DistanceUnits units)
{
    m_settings.m_eUnitSettings = units == DistanceUnits::MilesYards  ? ::Audio::CSoundSettings::UnitsMilesYards
                                 : units == DistanceUnits::MilesFeet ? ::Audio::CSoundSettings::UnitsMilesFeets
                                                                     : ::Audio::CSoundSettings::UnitsKilometers;
}

std::string AudioSettingsImpl::Text(Root::CString (::Audio::CSoundSettings::*get)() const) const
{
    // The std::string copies the buffer before the temporary CString is destroyed at the end of
    // the statement.
    return (m_settings.*get)().GetBuffer();
}

void AudioSettingsImpl::SetText(void (::Audio::CSoundSettings::*set)(const Root::CString&), const std::string& value)
{
    (m_settings.*set)(Root::CString(value));
}
}  // namespace Morva::Audio
