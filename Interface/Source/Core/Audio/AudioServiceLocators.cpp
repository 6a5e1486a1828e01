/*
 * Holds the shared voice catalog and audio manager in two function-local statics, empty until the
 * Provide functions fill them and read by the Shared functions.
 */
#include "Core/Audio/AudioServiceLocators.h"

#include <utility>

namespace Morva::Audio
{
namespace
{
std::shared_ptr<VoiceCatalog>& HeldCatalog()
{
    static std::shared_ptr<VoiceCatalog> catalog;
    return catalog;
}

std::shared_ptr<AudioManager>& HeldManager()
{
    static std::shared_ptr<AudioManager> manager;
    return manager;
}
}  // namespace

void ProvideVoiceCatalog(std::shared_ptr<VoiceCatalog> catalog)
{
    HeldCatalog() = std::move(catalog);
}

void ProvideAudioManager(std::shared_ptr<AudioManager> manager)
{
    HeldManager() = std::move(manager);
}

VoiceCatalog* VoiceCatalog::SharedVoiceCatalog()
{
    return HeldCatalog().get();
}

AudioManager* AudioManager::SharedAudioManager()
{
    // The raw pointer does not keep the manager alive: once another is provided, it is good only
    // if someone else owns the old one.
    return HeldManager().get();
}
}  // namespace Morva::Audio
