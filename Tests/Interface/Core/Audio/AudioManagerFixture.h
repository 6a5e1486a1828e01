#pragma once

#include "Core/Audio/AudioManagerImpl.h"

#include "Audio/Source/Audio/Module/CSDKAudio.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "PAL/Sound/CLowSound.h"
#include "PAL/Sound/SoundSink.h"
#include "Support/Audio/TestVoices.h"
#include "Support/Interface/MainQueueFixture.h"
#include "Support/Library/DispatcherTestSupport.h"
#include "Support/Library/ScopedCommonPool.h"
#include "Support/Library/VirtualTime.h"
#include "Support/Roots/FileLayerFixture.h"

#include "Dispatch/MainQueueLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace InterfaceTest
{
using EPlayStatus = Morva::Audio::AudioManager::EPlayStatus;

// The statuses the manager reported, each with whether it came on the main thread.
struct CPlayStatuses : Morva::Sigslot::has_slots<>
{
    void Changed(const EPlayStatus status)
    {
        statuses.push_back(status);
        bOnMain = bOnMain && Dispatch::IsMainThread();
    }
    std::vector<EPlayStatus> statuses;
    bool bOnMain = true;
};

// The test voices below the bundle, the engine thread, the audio module playing on a sink that records into a WAV
// file for the length of a virtual clock, and the manager over the module, reporting on the main queue: for the audio
// manager's tests in both languages.
class AudioManagerFixture : public MorvaTest::FileLayerFixture
{
protected:
    void SetUp() override
    {
        FileLayerFixture::SetUp();
        ASSERT_EQ(MorvaTest::Audio::InstallTestVoices(m_roots.Bundle("res/voices")), "");
        ASSERT_NE(nullptr, Library::CDispatcher::CreateThread());
        Listen(m_roots.Folder().Path() + "/heard.wav");
        m_audio.SetVoicesFolder("res/voices");
        m_audio.Initialize();
        m_ui.emplace();
        m_manager = std::make_shared<Morva::Audio::AudioManagerImpl>(m_audio, Dispatcher());
        m_manager->PlayStatusChanged.connect(&m_heard, &CPlayStatuses::Changed);
    }
    void TearDown() override
    {
        m_manager.reset();
        m_ui.reset();
        OnDispatcher([] {});  // the manager's last calls into the module run before the module ends
        m_audio.Deinitialize();
        PAL::Sound::SoundDeinitialize();
        StopDispatcher();
        FileLayerFixture::TearDown();
    }

    void Listen(const std::string& wavFile)
    {
        m_sink = PAL::Sound::MakeWavFileSink(wavFile);
        ASSERT_TRUE(PAL::Sound::SoundInitialize(m_sink));
    }
    // Moves the virtual clock while the main queue is run, until done holds.
    ::testing::AssertionResult RunUntil(const std::function<bool()>& done)
    {
        return m_time.RunUntil(
            [&]
            {
                Dispatch::RunMainQueueUntil([] { return false; }, std::chrono::nanoseconds(0));
                return done();
            },
            std::chrono::minutes(2));
    }
    bool Heard(EPlayStatus status)
    {
        return std::find(m_heard.statuses.begin(), m_heard.statuses.end(), status) != m_heard.statuses.end();
    }
    void UseVoice(const char* folder)
    {
        for (const Audio::AudioVoice& voice : m_audio.GetInstalledVoices().GetValue())
            if (voice.m_path.GetFileName() == Root::CString(folder))
                OnDispatcher([&] { m_audio.SetVoice(voice); });
    }

    MorvaTest::CVirtualTime m_time{MorvaTest::kVirtualWall, std::chrono::seconds(1)};
    const MorvaTest::ScopedCommonPool m_commonPool;
    std::shared_ptr<PAL::Sound::CNullSoundSink> m_sink;
    Audio::CSDKAudio m_audio{Library::CThreadPoolManager::CommonThreadPool()};
    std::optional<InterfaceTest::ProvidedUIThreadDispatcher> m_ui;
    std::shared_ptr<Morva::Audio::AudioManagerImpl> m_manager;
    CPlayStatuses m_heard;
};
}  // namespace InterfaceTest
