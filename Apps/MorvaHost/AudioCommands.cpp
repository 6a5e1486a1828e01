#include "MorvaHost/AudioCommands.h"

#include "MorvaHost/CommandClock.h"
#include "MorvaHost/RouteComputation.h"
#include "MorvaHost/RouteReport.h"
#include "MorvaHost/RoutingSession.h"

#include "Audio/Source/Audio/Module/CSDKAudio.h"
#include "Audio/Source/Audio/SoundInputs/AudioInputText.h"
#include "Audio/Source/Audio/Voice/CVoiceInfoFile.h"
#include "Library/Source/Async/ErrorText.h"
#include "PAL/Sound/CLowSound.h"
#include "PAL/Sound/SoundSink.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"
#include "Routing/Source/Routing/Track/Route/RoundaboutManoeuvre.h"

#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace MorvaHost
{
namespace
{
using Audio::AudioInput;

// The sound output of a command, chosen before its engine starts the audio module: the sink that keeps the
// engine's clock, or a WAV file.
class SoundOutput
{
public:
    explicit SoundOutput(const std::string& wavFile)
        : m_wav(wavFile.empty() ? nullptr : PAL::Sound::MakeWavFileSink(wavFile))
    {
        if (m_wav)
            PAL::Sound::SoundInitialize(m_wav);
        else
            PAL::Sound::SoundInitialize();
    }

    // Why the WAV file lacks a sound that was heard ("cannot write say.wav: No space left on device"); empty when
    // it has them all, or there is none.
    std::string Unkept() const
    {
        for (const PAL::Sound::PlayedBlock& block : m_wav ? m_wav->Played() : std::vector<PAL::Sound::PlayedBlock>())
            if (!block.taken)
                return block.unkept;
        return {};
    }

private:
    std::shared_ptr<PAL::Sound::CNullSoundSink> m_wav;
};

// The audio module of the command's engine, with a receiver that counts the inputs that ended.
class AudioSession : public sigslot::has_slots<>
{
public:
    explicit AudioSession(Audio::CSDKAudio& audio) : m_audio(audio) {}
    AudioSession(const AudioSession&) = delete;
    AudioSession& operator=(const AudioSession&) = delete;

    Audio::CSDKAudio& Audio() { return m_audio; }

    // What a command does when no voice is installed: a text is spoken by the speech engine's default voice, but a
    // route's phrases are a voice's own sentences, so there are none.
    enum class EWithoutVoice
    {
        DefaultVoiceSpeaks,
        NothingToSay,
    };

    // The voice of that folder name, else the one detected; false when a named voice is not installed, or when
    // none is and the command has nothing to say without one.
    bool ChooseVoice(const std::string& folder, EWithoutVoice withoutVoice)
    {
        Audio::AudioVoice chosen;
        if (folder.empty())
            chosen = Audio().AutodetectVoice();
        else
        {
            for (const Audio::AudioVoice& voice : Audio().GetInstalledVoices().GetValue())
                if (voice.m_path.GetFileName() == Root::CString(folder))
                    chosen = voice;
            if (chosen.m_path.IsEmpty())
            {
                std::printf("voice %s is not installed\n", folder.c_str());
                return false;
            }
        }
        if (chosen.m_path.IsEmpty() && withoutVoice == EWithoutVoice::NothingToSay)
        {
            std::printf("voice: none installed (res/voices of the resources or data folder); a route's phrases are "
                        "a voice's own, so there is nothing to say\n");
            return false;
        }
        if (chosen.m_path.IsEmpty())
            std::printf("voice: none installed; the speech engine's default voice speaks\n");
        else
        {
            // A voice whose rules lack a sentence kind (a cut rules file) would say only part of what it is given.
            Audio::CVoiceInfoFile rules;
            const Root::CFilePath file = chosen.m_path / "info2.ini";
            const std::string missing = rules.OpenFile(file) ? rules.MissingCommandSections() : "";
            if (!rules.OpenFile(file) || !missing.empty())
            {
                std::printf("voice %s cannot speak: its rules file %s %s\n", chosen.m_path.GetBuffer(),
                            file.GetBuffer(), missing.empty() ? "cannot be read" : ("lacks " + missing).c_str());
                return false;
            }
            Audio().SetVoice(chosen);
            std::printf("voice: %s (%s) in %s\n", chosen.m_strName.GetBuffer(), chosen.m_bTts ? "speech" : "recorded",
                        chosen.m_path.GetBuffer());
        }
        return true;
    }

    // Plays the inputs and waits until each has reported how it ended, however long they take together, as long as
    // each ends within a minute of the one before; says which were not heard, and why each one that had nothing to
    // play was not.
    bool PlayAll(const std::vector<std::shared_ptr<AudioInput>>& inputs)
    {
        for (const std::shared_ptr<AudioInput>& input : inputs)
        {
            input->m_playStatus.connect(this, &AudioSession::OnEnded);
            // Read out, not driven: each in its turn, none of them standing for the one before.
            input->m_role = Audio::SoundRole::Listed();
            Audio().Play(input);
        }
        bool ended = true;
        for (size_t count = Ended(); ended && count < inputs.size(); count = Ended())
            ended = CommandClock::RunUntil([&] { return Ended() > count; }, kSoundWait, std::chrono::milliseconds(10));
        if (!ended)
            std::printf("not heard: %zu of %zu sounds, none ended within %lld s\n", inputs.size() - Ended(),
                        inputs.size(), static_cast<long long>(kSoundWait.count()));
        for (const std::shared_ptr<AudioInput>& input : inputs)
            if (!input->m_strUndecoded.empty())
                std::printf("not heard: %s\n", input->m_strUndecoded.c_str());
        std::lock_guard lock(m_mutex);
        return ended && m_nFailed == 0;
    }

private:
    static constexpr std::chrono::seconds kSoundWait{60};

    size_t Ended()
    {
        std::lock_guard lock(m_mutex);
        return m_nEnded;
    }

    void OnEnded(AudioInput::EPlayStatus status)
    {
        std::lock_guard lock(m_mutex);
        ++m_nEnded;
        m_nFailed += status != AudioInput::PlayStatusPlayed ? 1 : 0;
    }

    Audio::CSDKAudio& m_audio;
    std::mutex m_mutex;
    size_t m_nEnded = 0;
    size_t m_nFailed = 0;
};

// Its words as a listener hears them: the speech engine's text keeps the blanks around phrases that say nothing
// ("for") and after the last, which speech passes over.
std::string Describe(const std::shared_ptr<AudioInput>& input)
{
    if (!input)
        return "(nothing)";
    std::string words;
    for (const char c : std::string(input->Serialize(/*namesOnly=*/true).GetBuffer()))
    {
        if (c != ' ' || (!words.empty() && words.back() != ' '))
            words += c;
    }
    if (!words.empty() && words.back() == ' ')
        words.pop_back();
    return words;
}

// The engine of a command that speaks and routes nothing: the audio module, the dispatcher where the inputs report
// how they ended and the pools where the voices are listed.
Context::EngineOptions AudioAlone()
{
    return {.modules = {Context::EModule::Audio}};
}
}  // namespace

AudioWords ReadAudioWords(const std::vector<std::string>& words, size_t texts)
{
    AudioWords read;
    size_t at = 0;
    for (; at < words.size() && read.texts.size() < texts; ++at)
        read.texts.push_back(words[at]);
    if (read.texts.size() < texts)
    {
        read.error = "the command needs " + std::to_string(texts) + " text(s)";
        return read;
    }
    for (; at < words.size(); ++at)
    {
        const std::string& word = words[at];
        const bool valued = word == "--lang" || word == "--voice" || word == "--wav" ||
                            (texts == 0 && (word == "--server" || word == "--install"));
        if (valued && at + 1 >= words.size())
        {
            read.error = word + " needs a value";
            return read;
        }
        if (word == "--lang")
            read.language = words[++at];
        else if (word == "--voice")
            read.voice = words[++at];
        else if (word == "--wav")
            read.wavFile = words[++at];
        else if (word == "--server")
            read.server = words[++at];
        else if (word == "--install")
            read.installId = words[++at];
        else if (word == "--virtual" && texts > 0)
            read.virtualClock = true;
        else if (word == "car" && texts == 2)
            read.vehicle = Routing::CarBasic;
        else if (word == "pedestrian" && texts == 2)
            read.vehicle = Routing::Pedestrian;
        else
            break;
    }
    if (!read.installId.empty() && read.server.empty())
        read.error = "--install needs --server";
    read.used = at;
    return read;
}

bool ListVoices(const AudioWords& words)
{
    const SoundOutput sound("");
    const Context::CEngineContext engine(AudioAlone());
    std::vector<Audio::VoiceEntry> voices;
    const Audio::CVoiceManager catalogue;
    catalogue.GetAvailableVoices(voices, /*recorded=*/true);
    std::printf("voices: %zu in %s\n", voices.size(), catalogue.VoicesFolder().GetBuffer());
    for (const Audio::VoiceEntry& voice : voices)
        std::printf("  %-12s %-8s %-10s %-32s %s\n", voice.m_pathFolder.GetBuffer(), voice.m_iso.GetText(),
                    voice.m_strLanguageIso.GetBuffer(), voice.m_strName.GetBuffer(),
                    voice.m_bTts ? "speech" : "recorded");
    Audio::VoiceEntry detected;
    const bool found = words.language.empty() ? catalogue.AutodetectVoice(detected, /*preferTts=*/true)
                                              : catalogue.AutodetectVoice(detected, true, words.language.c_str());
    std::printf("detected%s: %s\n", words.language.empty() ? "" : (" for " + words.language).c_str(),
                found ? detected.m_pathFolder.GetBuffer() : "(none)");
    return true;
}

bool SayText(const AudioWords& words)
{
    if (words.texts[0].find_first_not_of(" \t\r\n") == std::string::npos)
    {
        std::printf("nothing to say: the text is empty\n");
        return false;
    }
    const CommandClock clock(words.virtualClock);
    const SoundOutput sound(words.wavFile);
    const Context::CEngineContext engine(AudioAlone());
    AudioSession session(engine.Audio());
    if (!session.ChooseVoice(words.voice, AudioSession::EWithoutVoice::DefaultVoiceSpeaks))
        return false;
    auto input = std::make_shared<Audio::AudioInputText>(Root::CString(words.texts[0]));
    const bool played = session.PlayAll({input});
    std::printf("said: %s\n", Describe(input).c_str());
    // A WAV the sink could not write fails the sound.
    if (const std::string unkept = sound.Unkept(); !unkept.empty())
        std::printf("%s\n", unkept.c_str());
    else if (played && !words.wavFile.empty())
        std::printf("wav: %s\n", words.wavFile.c_str());
    return played;
}

bool SayPhrases(const AudioWords& words)
{
    try
    {
        const CommandClock clock(words.virtualClock);
        const SoundOutput sound(words.wavFile);
        RoutingSession routing({Context::EModule::Routing, Context::EModule::Audio});
        AudioSession session(routing.Search().Engine().Audio());
        if (!session.ChooseVoice(words.voice, AudioSession::EWithoutVoice::NothingToSay))
            return false;
        RouteArguments ends;
        ends.from = words.texts[0];
        ends.to = words.texts[1];
        ends.vehicle = words.vehicle;
        const std::shared_ptr<Routing::IRoute> route = ComputeRouteBetween(routing, ends);
        std::vector<std::shared_ptr<AudioInput>> inputs;
        // Each announcement marks its junction first, as navigation does.
        const auto make = [&](Audio::CInstructionData data, Routing::CJunctionEntry& junction,
                              Audio::CInstructionData::ESoundFlag phase, double metres)
        {
            data.m_eSoundFlag = phase;
            data.m_dJunctionDistance = metres;
            if (phase != Audio::CInstructionData::SoundFlagFollow)
                junction.guidanceFlags |= uint64_t(phase);
            std::shared_ptr<AudioInput> input = session.Audio().CreateVoiceInstructionAudioInput(data);
            if (input)
                inputs.push_back(input);
            return Describe(input);
        };
        for (size_t p = 0; p < route->PartCount(); ++p)
        {
            const Routing::CTrackWPPartInterface& part = *route->At(p);
            double previous = 0;
            // Each manoeuvre once: a roundabout is said at its entry, its exit with it.
            for (size_t j = 0; j < part.GetJunctionsCount();
                 j = Routing::NextManoeuvre(part, j))
            {
                Routing::CJunctionEntry* junction = part.GetJunctionAt(int(j));
                if (junction->type == Routing::CJunctionBaseData::JTStart)
                    continue;
                Audio::CInstructionData data;
                data.m_eVehicle = words.vehicle;
                data.m_pJunction = junction;
                data.m_pRoute = route;
                if (const size_t next = Routing::NextManoeuvre(part, j); next < part.GetJunctionsCount())
                {
                    data.m_pNextJunction = part.GetJunctionAt(int(next));
                    data.m_dJunctionsGap = data.m_pNextJunction->fromStartDistance - Routing::ManoeuvreEnd(part, j);
                }
                const double gap = junction->fromStartDistance - previous;
                previous = Routing::ManoeuvreEnd(part, j);
                const std::string onto = NextRoadText(*junction);
                std::printf("junction %zu at %.0f m, %s%s%s\n", j, junction->fromStartDistance,
                            JunctionText(*junction).c_str(), onto.empty() ? "" : " onto ", onto.c_str());
                std::printf("  follow:   %s\n",
                            make(data, *junction, Audio::CInstructionData::SoundFlagFollow, gap).c_str());
                std::printf(
                    "  prepare:  %s\n",
                    make(data, *junction, Audio::CInstructionData::SoundFlagPrepare, std::min(gap, 300.0)).c_str());
                std::printf("  approach: %s\n",
                            make(data, *junction, Audio::CInstructionData::SoundFlagApproaching, 40).c_str());
            }
        }
        const bool played = session.PlayAll(inputs);
        std::printf("spoken: %zu sentences%s\n", inputs.size(),
                    words.wavFile.empty() || !played ? "" : (", wav " + words.wavFile).c_str());
        if (const std::string unkept = sound.Unkept(); !unkept.empty())
            std::printf("%s\n", unkept.c_str());
        return played;
    }
    catch (...)
    {
        std::printf("phrases failed: %s\n", Library::ErrorText(std::current_exception()).c_str());
        return false;
    }
}
}  // namespace MorvaHost
