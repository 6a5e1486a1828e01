// Results made audible: each kind of warning result becomes the audio module's warning record, which the audio
// module turns into a sound or a spoken text, and a voice instruction with an announcement is spoken, by navigation
// itself as it is published unless whoever plays the instructions switched that off.

#include "Navigation/Source/NavigationImpl/CSDKNavigation.h"

#include "Navigation/Source/Analyzers/Results/CRadarInfo.h"
#include "Navigation/Source/Analyzers/Results/CRailwayInfo.h"
#include "Navigation/Source/Analyzers/Results/CScoutInfo.h"
#include "Navigation/Source/Analyzers/Results/CSpeedLimitInfo.h"
#include "Navigation/Source/Analyzers/Results/CTrafficInfo.h"
#include "Navigation/Source/Analyzers/Results/CTurnInfo.h"
#include "Navigation/Source/Analyzers/Results/UnitEquality.h"

#include "Audio/Source/Audio/Module/ISDKAudio.h"

#include <cmath>

namespace Navigation
{
Audio::CWarningData CSDKNavigation::GenerateAudioWarningData(const std::shared_ptr<CWarningInfo>& warning)
{
    if (const auto* traffic = dynamic_cast<const CTrafficInfo*>(warning.get()))
    {
        const double delay = traffic->m_delay.value();
        return Audio::CWarningData(Audio::WarnTraffic, delay, Root::CString(), UnitsEqual(delay, 0.0) ? 1 : -1, -1);
    }
    if (const auto* scout = dynamic_cast<const CScoutInfo*>(warning.get()))
        return Audio::CWarningData(Audio::WarnScoutRoute, scout->m_timeDiff.value(), Root::CString(), -1, -1);
    if (const auto* crossing = dynamic_cast<const CRailwayInfo*>(warning.get()))
        return Audio::CWarningData(Audio::WarnRailway, crossing->m_distance, Root::CString(), -1, -1);
    // How far, and the camera's limit in km/h.
    if (const auto* camera = dynamic_cast<const CRadarInfo*>(warning.get()))
        return Audio::CWarningData(Audio::WarnSpeedCam, camera->m_distance, Root::CString(),
                                   static_cast<int>(std::lround(camera->m_cameraSpeedLimit)), -1);
    // How much too fast, in km/h.
    if (const auto* limit = dynamic_cast<const CSpeedLimitInfo*>(warning.get()))
        return Audio::CWarningData(Audio::WarnSpeedLimit,
                                   (limit->m_vehicleSpeed.value() - limit->m_currentLimit.value()) * 3.6,
                                   Root::CString(), -1, -1);
    // The recommended speed in km/h, the side and the danger level.
    if (const auto* turn = dynamic_cast<const CTurnInfo*>(warning.get()))
        return Audio::CWarningData(Audio::WarnDangerTurn, turn->m_speed.value() * 3.6, Root::CString(),
                                   static_cast<int>(turn->m_eDirection), turn->GetDangerTurnType());
    return Audio::CWarningData(Audio::WarnNone, 0.0, Root::CString(), -1, -1);
}

void CSDKNavigation::PlayAudioWarning(std::shared_ptr<CWarningInfo> warning)
{
    if (!m_services.audio)
        return;
    if (const std::shared_ptr<Audio::AudioInput> input =
            m_services.audio->CreateWarningAudioInput(GenerateAudioWarningData(warning)))
        m_services.audio->Play(input);
}

void CSDKNavigation::SpeakInstruction(const Audio::CInstructionData& instruction)
{
    if (m_bSpeakInstructions)
        PlayAudioInstruction(instruction);
}

void CSDKNavigation::PlayAudioInstruction(const Audio::CInstructionData& instruction)
{
    if (!m_services.audio || instruction.m_eSoundFlag == Audio::CInstructionData::SoundFlagNone)
        return;
    if (const std::shared_ptr<Audio::AudioInput> input = m_services.audio->CreateVoiceInstructionAudioInput(instruction))
        m_services.audio->Play(input);
}
}  // namespace Navigation
