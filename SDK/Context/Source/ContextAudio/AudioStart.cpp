/*
 * Starts the audio module with a test for American maps and a detected voice, and stops it again.
 */
#include "Context/Source/ContextAudio/AudioStart.h"

#include "Audio/Source/Audio/Module/CSDKAudio.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MMFMap.h"

namespace Context
{
void StartAudio(Audio::CSDKAudio& audio, const MapReader::IMapManager& maps)
{
    // The test keeps a reference to the map manager, which must outlive its use. A country without
    // a map counts as not American.
    audio.SetAmericanMapTest([&maps](const Library::CIso& iso) {
        const std::shared_ptr<const MapReader::IMap> map = maps.GetMap(iso);
        return map && map->IsAmerica();
    });
    audio.Initialize();
    const Audio::AudioVoice voice = audio.AutodetectVoice();
    // A voice without a path is not set.
    if (!voice.m_path.IsEmpty())
        audio.SetVoice(voice);
}

void StopAudio(Audio::CSDKAudio& audio)
{
    audio.Deinitialize();
}
}  // namespace Context
