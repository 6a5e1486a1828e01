#pragma once

#include "Audio/Source/Audio/Settings/CSoundSettings.h"
#include "Audio/Source/Audio/SoundInputs/AudioInputFile.h"
#include "Audio/Source/Audio/SoundInputs/AudioInputText.h"
#include "Audio/Source/Audio/Voice/CSoundTranslate.h"

#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Support/Audio/TestVoices.h"
#include "Support/Roots/FileLayerFixture.h"

#include <memory>
#include <string>

// The project's test voices below the bundle root, a translator on one of them, and the sound settings reset.
class VoiceFixture : public MorvaTest::FileLayerFixture
{
protected:
    using J = Routing::CJunctionBaseData;

    void SetUp() override
    {
        FileLayerFixture::SetUp();
        ASSERT_EQ(MorvaTest::Audio::InstallTestVoices(m_roots.Bundle("res/voices")), "");
    }
    void TearDown() override
    {
        Root::CSingleton<Audio::CSoundSettings>::ref().ResetToDefault();
        FileLayerFixture::TearDown();
    }

    void UseVoice(const char* voice, Audio::ESoundSystem system)
    {
        m_translate->SetSoundSystem(system);
        m_translate->ChangeVoice(Root::CFilePath((std::string("res/voices/") + voice).c_str()));
    }
    static std::unique_ptr<Routing::CJunctionEntry> Junction(J::EJunctionType type, J::EJunctionInfo info = J::JINone)
    {
        auto junction = std::make_unique<Routing::CJunctionEntry>();
        junction->type = type;
        junction->info = info;
        return junction;
    }
    // What an input says: the text, or the phrase file names joined by blanks.
    static std::string Said(const std::shared_ptr<Audio::AudioInput>& input)
    {
        return input ? input->Serialize(/*namesOnly=*/true).GetBuffer() : "(nothing)";
    }

    std::shared_ptr<Audio::CSoundTranslate> m_translate = std::make_shared<Audio::CSoundTranslate>();
};
