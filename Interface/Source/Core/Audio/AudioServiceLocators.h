#pragma once

// What VoiceCatalog::SharedVoiceCatalog and AudioManager::SharedAudioManager return: provided by the public context
// once the engine has started and dropped at its stop (a test provides its own); null drops one. On the main thread.
//
//   Morva::Audio::ProvideAudioManager(std::make_shared<Morva::Audio::AudioManagerImpl>(audio, dispatcher));

#include "Core/Audio/AudioManager.h"
#include "Core/Audio/VoiceCatalog.h"

#include <memory>

namespace Morva::Audio
{
void ProvideVoiceCatalog(std::shared_ptr<VoiceCatalog> catalog);
void ProvideAudioManager(std::shared_ptr<AudioManager> manager);
}  // namespace Morva::Audio
