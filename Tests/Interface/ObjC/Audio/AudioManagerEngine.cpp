/*
 * Runs the engine's audio manager for tests that see only a small class without engine types. The
 * hidden state turns the gtest fixture into an object and registers its manager with the service
 * locator, and the class forwards sounds, waiting and time to it.
 */
#include "Interface/ObjC/Audio/AudioManagerEngine.h"

#include "Core/Audio/AudioServiceLocators.h"
#include "Interface/Core/Audio/AudioManagerFixture.h"
#include "PAL/System/CLowTime.h"
#include "Support/Audio/WavBuilder.h"
#include "Support/Interface/FixtureObject.h"

namespace InterfaceTest
{
struct CAudioManagerEngine::State : FixtureObject<AudioManagerFixture>
{
    State()
    {
        // After a fatal failure in the fixture there may be no manager to provide.
        if (!HasFatalFailure())
            Morva::Audio::ProvideAudioManager(m_manager);
    }
    // This runs before the fixture's own destructor, so the locator lets go of the manager first.
    ~State() override { Morva::Audio::ProvideAudioManager(nullptr); }

    std::string BundlePath(const std::string& name) const { return m_roots.Folder().Path() + "/bundle/" + name; }

    using AudioManagerFixture::RunUntil;
    using AudioManagerFixture::WriteFile;
};

CAudioManagerEngine::CAudioManagerEngine() : m_state(std::make_unique<State>()) {}

CAudioManagerEngine::~CAudioManagerEngine() = default;

std::string CAudioManagerEngine::WriteSound(const std::string& name, size_t samples) const
{
    MorvaTest::Audio::WavBuilder wav;
    // At this rate 8000 samples last one second.
    wav.rate = 8000;
    wav.samples = MorvaTest::Audio::CountingSamples(samples);
    m_state->WriteFile(name, wav.Build());
    return m_state->BundlePath(name);
}

testing::AssertionResult CAudioManagerEngine::RunUntil(const std::function<bool()>& done)
{
    return m_state->RunUntil(done);
}

uint32_t CAudioManagerEngine::Now()
{
    return CLowTime::TimeGetTickApp();
}
}  // namespace InterfaceTest
