/*
 * Builds the audio objects in Initialize and from then on passes calls to them: an instruction
 * goes to the walker's or the car's generator, comes back as an AudioInput stamped with a
 * SoundRole, and is queued by a separate Play. SetVoice goes through SetSoundSystem, which keeps
 * the translator, both generators and m_eSoundSystem on the same system. Output options such as
 * route and playback mode reach the platform only when it reports the matching capability bit.
 */
#include "Audio/Source/Audio/Module/CSDKAudio.h"

#include "Audio/Source/Audio/Settings/CSoundSettings.h"
#include "Audio/Source/Audio/SoundInputs/AudioInputFile.h"
#include "Audio/Source/Audio/SoundInputs/AudioInputText.h"

#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"
#include "Routing/Source/Routing/Track/Route/RoundaboutManoeuvre.h"

#include "Library/Source/Async/CPromise.h"
#include "PAL/Sound/CLowSound.h"
#include "PAL/Sound/TTS/CLowTTS.h"
#include "PAL/System/CLowTime.h"

#include <algorithm>
#include <cstdint>

namespace Audio
{
namespace
{
// Does nothing when the platform lacks the capability and tells the caller nothing, so
// SetAudioRoute and SetPlaybackMode test the bit themselves to return false. data is taken by
// value, which gives the platform call the address of a local copy.
void PerformIf(uint32_t capability, PAL::Sound::MPControl control, PAL::Sound::LowSoundMPData data)
{
    if (PAL::Sound::SoundGetMPCapabilities() & capability)
        PAL::Sound::SoundPerformMPOperation(control, &data);
}

PAL::Sound::LowSoundMPData Bool(bool value)
{
    PAL::Sound::LowSoundMPData data;
    data.bValue = value;
    return data;
}
}  // namespace

void CSDKAudio::Initialize()
{
    PAL::Sound::SoundInitialize();
    PAL::Sound::TTS::TtsInitialize();
    Root::CSingleton<CSoundSettings>::ref();
    m_pSoundManager = std::make_unique<CSoundManager>(m_executor);
    m_pSoundTranslate = std::make_shared<CSoundTranslate>();
    m_pVoiceManager = std::make_unique<CVoiceManager>(m_pathVoices);
    m_pGeneratorCar = std::make_unique<CInstructionsGeneratorCar>(m_pSoundTranslate, m_isAmerican);
    m_pGeneratorPed = std::make_unique<CInstructionsGeneratorPed>(m_pSoundTranslate, m_isAmerican);
    // The status is cast by number, so the values of ERunStatus must line up with those of
    // EAudioPlayStatus. The callback holds a bare this; Deinitialize drops the manager before
    // anything else.
    m_pSoundManager->SetStatusCallback(
        [this](ERunStatus status) { PlayStatusChanged.emit(EAudioPlayStatus(status)); });
    PAL::Sound::LowSoundMPData mixWithMusic;
    mixWithMusic.nValue = PlaybackModeMixWithMusic;
    PerformIf(PAL::Sound::MPCapPlaybackMode, PAL::Sound::MPPlaybackMode, mixWithMusic);
    PAL::Sound::LowSoundMPData volume;
    volume.fValue = 0.5f;
    PerformIf(PAL::Sound::MPCapVolume, PAL::Sound::MPSetVolume, volume);
    PerformIf(PAL::Sound::MPCapAudioRoute, PAL::Sound::MPForceSpeaker, Bool(false));
    // Comes last because it dereferences the translator and both generators, which must exist by
    // now.
    SetSoundSystem(SoundSystemVoice);
}

// The module's own objects are released before the platform's sound and speech shut down.
// GetCurrentVoiceCapability still answers afterwards, as it checks the translator for null; Play
// and the other calls that go straight to a released object need a new Initialize first.
void CSDKAudio::Deinitialize()
{
    m_pSoundManager.reset();
    m_pSoundTranslate.reset();
    m_pVoiceManager.reset();
    m_pGeneratorCar.reset();
    m_pGeneratorPed.reset();
    PAL::Sound::SoundDeinitialize();
    PAL::Sound::TTS::TtsDeinitialize();
}

bool CSDKAudio::SetSoundSystem(ESoundSystem system)
{
    m_eSoundSystem = system;
    m_pSoundTranslate->SetSoundSystem(system);
    m_pGeneratorCar->SetSoundSystem(system);
    m_pGeneratorPed->SetSoundSystem(system);
    return true;
}

AudioVoice CSDKAudio::ToAudioVoice(const VoiceEntry& entry) const
{
    return AudioVoice{entry.m_strName, entry.m_strLanguageIso, entry.m_strLanguage, entry.m_eGender, entry.m_bTts,
                      m_pVoiceManager->VoicesFolder() / entry.m_pathFolder.GetBuffer()};
}

Library::CFuture<std::vector<AudioVoice>> CSDKAudio::GetInstalledVoices()
{
    // The promise is shared so that the queued task keeps it alive after this method has returned.
    // An exception from the scan travels through the future instead of escaping on the executor.
    // The task uses the module and m_pVoiceManager when it runs, so both must still exist then.
    auto promise = std::make_shared<Library::CPromise<std::vector<AudioVoice>>>();
    Library::CFuture<std::vector<AudioVoice>> future = promise->GetFuture();
    m_executor.Post(nullptr, 0, 0, [this, promise] {
        try
        {
            std::vector<VoiceEntry> entries;
            m_pVoiceManager->GetAvailableVoices(entries, /*recorded=*/true);
            std::vector<AudioVoice> voices;
            for (const VoiceEntry& entry : entries)
                voices.push_back(ToAudioVoice(entry));
            promise->SetValue(std::move(voices));
        }
        catch (...)
        {
            promise->SetException(std::current_exception());
        }
    });
    return future;
}

// The result reports only whether the platform took the speech voice; a recorded voice gives true.
// The translator's folder and m_currentVoice change even when it is false, so CurrentVoice then
// names the voice asked for.
bool CSDKAudio::SetVoice(const AudioVoice& voice)
{
    bool set = true;
    if (voice.m_bTts)
    {
        SetSoundSystem(SoundSystemTTS);
        set = PAL::Sound::TTS::TtsSetVoice(
            {voice.m_strLanguageIso.GetBuffer(), voice.m_strName.GetBuffer(), int32_t(voice.m_eGender)});
    }
    else
        SetSoundSystem(SoundSystemVoice);
    m_pSoundTranslate->ChangeVoice(voice.m_path);
    m_currentVoice = voice;
    return set;
}

AudioVoice CSDKAudio::AutodetectVoice()
{
    VoiceEntry entry;
    return m_pVoiceManager->AutodetectVoice(entry, /*preferTts=*/true) ? ToAudioVoice(entry) : AudioVoice();
}

bool CSDKAudio::GetCurrentVoiceCapability(EVoiceCapability capability) const
{
    switch (capability)
    {
    case CapabilitySecondStreet: return m_pSoundTranslate && m_pSoundTranslate->GetSecondStreetSupport();
    case CapabilityMilesFeets: return m_pSoundTranslate && m_pSoundTranslate->GetMilesFeetsSupport();
    case CapabilityTTS: return m_currentVoice.m_bTts;
    }
    return false;
}

std::shared_ptr<AudioInput> CSDKAudio::CreateVoiceInstructionAudioInput(const CInstructionData& data)
{
    CInstructionsGenerator& generator = data.m_eVehicle == Routing::Pedestrian
                                            ? static_cast<CInstructionsGenerator&>(*m_pGeneratorPed)
                                            : *m_pGeneratorCar;
    std::shared_ptr<AudioInput> input;
    switch (data.m_eSoundFlag)
    {
    case CInstructionData::SoundFlagPrepare: input = generator.Prepare(data); break;
    case CInstructionData::SoundFlagApproaching: input = generator.Approaching(data); break;
    case CInstructionData::SoundFlagEarly: input = generator.Early(data); break;
    case CInstructionData::SoundFlagFollow: input = generator.Follow(data); break;
    case CInstructionData::SoundFlagFrontier: input = generator.Frontier(data); break;
    case CInstructionData::SoundFlagStart: input = generator.Start(data); break;
    default: return nullptr;
    }
    // A null input is passed on without a role, so callers test the result before Play.
    if (input)
        input->m_role = InstructionRole(data, CLowTime::TimeGetTickApp());
    return input;
}

// Estimates the tick at which the announced junction is reached, assuming the speed stays as it
// is. At 36 km/h, or 10 m/s, a junction 500 metres ahead at tick 20000 is reached at 70000; a
// roundabout exit 50 metres further on makes it 75000.
SoundRole CSDKAudio::InstructionRole(const CInstructionData& data, uint32_t now)
{
    SoundRole role;
    role.kind = SoundRole::Instruction;
    role.route = data.m_pRoute ? data.m_pRoute->GetId() : 0;
    // A junction announced, reached at the speed driven; a walker's too. The start, a follow and a border announce
    // no junction to be reached.
    const bool ofAJunction = data.m_eSoundFlag == CInstructionData::SoundFlagPrepare ||
                             data.m_eSoundFlag == CInstructionData::SoundFlagApproaching ||
                             data.m_eSoundFlag == CInstructionData::SoundFlagEarly;
    const double metresPerSecond = data.m_dSpeed / 3.6;
    // Exactly 0.5 m/s, or 1.8 km/h, still counts as standing. The role then leaves with kind and
    // route set and its junctions and times at their defaults, as it does for a negative distance.
    if (!ofAJunction || metresPerSecond <= kMovingMetresPerSecond || data.m_dJunctionDistance < 0)
        return role;
    // The sum is made in double, so it cannot wrap at 32 bits, and is capped one below kNever so
    // that a very distant junction does not take that reserved value.
    const auto reachedAt = [&](double metres)
    { return uint32_t(std::min<double>(now + 1000.0 * metres / metresPerSecond, SoundRole::kNever - 1)); };
    role.junction = reinterpret_cast<uintptr_t>(data.m_pJunction);
    // A roundabout is said until its exit.
    double metres = data.m_dJunctionDistance;
    // The max keeps an exit that lies nearer the route's start than the junction from making the
    // time earlier. Without a route or a junction the plain distance stands.
    if (const Routing::CJunctionEntry* exit =
            data.m_pRoute && data.m_pJunction ? Routing::RoundaboutExitOf(*data.m_pRoute, *data.m_pJunction) : nullptr)
        metres += std::max(0.0, exit->fromStartDistance - data.m_pJunction->fromStartDistance);
    role.reachAt = reachedAt(metres);
    if (data.m_pNextJunction && data.m_dNextJunctionDistance > data.m_dJunctionDistance)
    {
        role.thenJunction = reinterpret_cast<uintptr_t>(data.m_pNextJunction);
        role.thenAt = reachedAt(data.m_dNextJunctionDistance);
    }
    return role;
}

bool CSDKAudio::SetAudioRoute(EAudioRoute route)
{
    if (!(PAL::Sound::SoundGetMPCapabilities() & PAL::Sound::MPCapAudioRoute))
        return false;
    // Two switches make three routes: the speaker route forces the speaker and turns HFP off, the
    // HFP route does the reverse, and the default route turns both off.
    PerformIf(PAL::Sound::MPCapAudioRoute, PAL::Sound::MPForceSpeaker, Bool(route == AudioRouteSpeaker));
    PerformIf(PAL::Sound::MPCapAudioRoute, PAL::Sound::MPHFPOutput, Bool(route == AudioRouteHFP));
    return true;
}

void CSDKAudio::SetManageAudioSession(bool manage)
{
    PerformIf(PAL::Sound::MPCapAudioSession, PAL::Sound::MPManageAudioSession, Bool(manage));
}

bool CSDKAudio::SetPlaybackMode(EAudioPlaybackMode mode)
{
    if (!(PAL::Sound::SoundGetMPCapabilities() & PAL::Sound::MPCapPlaybackMode))
        return false;
    PAL::Sound::LowSoundMPData data;
    data.nValue = mode;
    PAL::Sound::SoundPerformMPOperation(PAL::Sound::MPPlaybackMode, &data);
    return true;
}

void CSDKAudio::RedirectTextOutput(std::function<void(const Root::CString&)> redirect)
{
    m_pSoundManager->RedirectTTSOutput(std::move(redirect));
}

void CSDKAudio::RedirectPCMOutput(PCMRedirect redirect)
{
    // An empty function is passed on as null; wrapped in the lambda it would look like a real
    // callback and throw std::bad_function_call when called.
    if (!redirect)
        return m_pSoundManager->RedirectPCMOutput(nullptr);
    m_pSoundManager->RedirectPCMOutput(
        [redirect = std::move(redirect)](std::vector<std::shared_ptr<PAL::Sound::LowSoundPCM>> pcm) { redirect(pcm); });
}

void CSDKAudio::SetSoundTimeline(std::function<void(const SoundEvent&)> timeline)
{
    m_pSoundManager->SetTimeline(std::move(timeline));
}

void CSDKAudio::PlaySample()
{
    Play(CreateSampleAudioInput());
}

std::shared_ptr<AudioInput> CSDKAudio::CreateSampleAudioInput()
{
    if (m_eSoundSystem == SoundSystemTTS)
        return std::make_shared<AudioInputText>(m_pSoundTranslate->Translate("test.wav", Root::CString()));
    return std::make_shared<AudioInputFile>(m_currentVoice.m_path / "test.wav");
}

int CSDKAudio::GetBufferingTime()
{
    return PAL::Sound::GetBufferingTime();
}
}  // namespace Audio
