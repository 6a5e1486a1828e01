// The sounds of navigation as the manager lets them be heard: at once without a delegate; with one, asked on the
// main thread and played on the engine thread after a yes, in the order the engine announced them.
#include "Core/Navigation/AudioConversions.h"
#include "Core/Navigation/NavigationManagerImpl.h"

#include <utility>

namespace Morva::Navigation
{
void NavigationManagerImpl::AskThenPlay(std::function<bool(NavigationManagerDelegate&)>&& ask,
                                        std::function<void(::Navigation::ISDKNavigation&)>&& play)
{
    // The delegate is read again when asked: one that went meanwhile hears of nothing, and nothing plays.
    Dispatch(
        [this, alive = std::weak_ptr<const bool>(m_alive), ask = std::move(ask), play = std::move(play)]() mutable
        {
            NavigationManagerDelegate* const delegate = m_delegate.load();
            if (!delegate || !ask(*delegate) || alive.expired())
                return;
            OnNavigation("PlayAudio", std::move(play));
        });
}

// An instruction without a sound flag is nothing to be heard, nor asked about.
void NavigationManagerImpl::AudioInstructionReady(const ::Audio::CInstructionData& instruction)
{
    if (instruction.m_eSoundFlag == ::Audio::CInstructionData::SoundFlagNone)
        return;
    if (!m_delegate.load())
    {
        m_engine.navigation.PlayAudioInstruction(instruction);
        return;
    }
    AskThenPlay([asked = MakeVoiceInstruction(instruction)](NavigationManagerDelegate& delegate)
                { return delegate.ShouldPlayAudioInstruction(asked); },
                [instruction](::Navigation::ISDKNavigation& navigation) { navigation.PlayAudioInstruction(instruction); });
}

void NavigationManagerImpl::AudioWarningReady(std::shared_ptr<::Navigation::CWarningInfo> warning)
{
    if (!m_delegate.load())
    {
        m_engine.navigation.PlayAudioWarning(std::move(warning));
        return;
    }
    AskThenPlay([asked = MakeWarningRecord(warning)](NavigationManagerDelegate& delegate)
                { return delegate.ShouldPlayAudioWarning(asked.get()); },
                [warning](::Navigation::ISDKNavigation& navigation) { navigation.PlayAudioWarning(warning); });
}
}  // namespace Morva::Navigation
