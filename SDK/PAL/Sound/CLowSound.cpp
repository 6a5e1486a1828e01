/*
 * Plays PCM blocks on the caller's thread through one shared player, which exists from
 * SoundInitialize to SoundDeinitialize. Two locks split the work: g_playerMutex guards only the
 * pointer to the player, and the mutex in the stop signal guards the playing and stopped flags.
 * Neither is held by this code while the sink plays, so another thread can stop the sound or be
 * told that the player is busy.
 */
#include "PAL/Sound/CLowSound.h"

#include "PAL/Sound/SoundSink.h"

#include <mutex>

namespace PAL::Sound
{
namespace
{
// The one player between SoundInitialize and SoundDeinitialize: one sound at a time, a batch counting as one.
class CSoundPlayer
{
public:
    explicit CSoundPlayer(std::shared_ptr<ISoundSink> sink) : m_sink(std::move(sink)) {}

    bool Play(const std::vector<std::shared_ptr<LowSoundPCM>>& blocks)
    {
        {
            std::lock_guard lock(m_stop.mutex);
            if (m_bPlaying)
                return false;
            m_bPlaying = true;
            // Cleared for each new sound, so a stop meant for the one before does not end this
            // one.
            m_stop.stopped = false;
        }
        bool played = true;
        for (const std::shared_ptr<LowSoundPCM>& block : blocks)
        {
            // Blocks before a null one have already been played; the sound as a whole still fails.
            if (!block)
            {
                played = false;
                break;
            }
            // A block the device cannot take fails the sound, so that it is not counted as heard.
            played = m_sink->Play(*block, m_stop);
            // The sink gets the signal to end within a block; this check keeps the next block from
            // starting. A stopped sound returns what the sink gave for its last block.
            std::lock_guard lock(m_stop.mutex);
            if (!played || m_stop.stopped)
                break;
        }
        std::lock_guard lock(m_stop.mutex);
        m_bPlaying = false;
        return played;
    }

    void Stop()
    {
        {
            std::lock_guard lock(m_stop.mutex);
            // A stop with nothing playing leaves no trace, so it cannot cancel a later sound.
            if (!m_bPlaying)
                return;
            m_stop.stopped = true;
        }
        m_stop.wake.NotifyAll();
    }

private:
    std::shared_ptr<ISoundSink> m_sink;
    StopSignal m_stop;
    bool m_bPlaying = false;  // under m_stop.mutex
};

std::mutex g_playerMutex;
std::shared_ptr<CSoundPlayer> g_player;

// Hands out a shared copy, so a player in use outlives SoundDeinitialize until its Play returns.
std::shared_ptr<CSoundPlayer> Player()
{
    std::lock_guard lock(g_playerMutex);
    return g_player;
}
}  // namespace

bool SoundInitialize()
{
    return SoundInitialize(nullptr);
}

bool SoundInitialize(std::shared_ptr<ISoundSink> sink)
{
    std::lock_guard lock(g_playerMutex);
    // While a player exists, a sink passed in is not used.
    if (!g_player)
        g_player = std::make_shared<CSoundPlayer>(sink ? std::move(sink) : std::make_shared<CNullSoundSink>());
    return true;
}

void SoundDeinitialize()
{
    std::shared_ptr<CSoundPlayer> player;
    {
        std::lock_guard lock(g_playerMutex);
        // Once the pointer is swapped out new sounds are refused, and the old player is stopped
        // outside the lock. This does not wait for its Play to return.
        player.swap(g_player);
    }
    if (player)
        player->Stop();
}

bool SoundPlay(const std::shared_ptr<LowSoundPCM>& pcm)
{
    if (!pcm)
        return false;
    return SoundPlay(std::vector<std::shared_ptr<LowSoundPCM>>{pcm});
}

bool SoundPlay(const std::vector<std::shared_ptr<LowSoundPCM>>& pcm)
{
    const std::shared_ptr<CSoundPlayer> player = Player();
    if (pcm.empty() || !player)
        return false;
    return player->Play(pcm);
}

bool SoundStop()
{
    if (const std::shared_ptr<CSoundPlayer> player = Player())
        player->Stop();
    return true;
}

bool SoundPlaying()
{
    return false;
}

uint32_t SoundGetMPCapabilities()
{
    return 0;
}

void SoundPerformMPOperation(MPControl /*control*/, LowSoundMPData* /*data*/) {}

void SoundGetMPInfo(MPInfoData info, LowSoundMPData* data)
{
    if (!data)
        return;
    // Full volume goes to fValue and the other known codes to bValue; a code above the last known
    // one leaves the data as it was.
    if (info == MPInfoOutputVolume)
        data->fValue = 1.0f;
    else if (info <= MPInfoHFPAvailable)
        data->bValue = false;
}

int GetBufferingTime()
{
    return 0;
}
}  // namespace PAL::Sound
