#pragma once

namespace Audio
{
class CSDKAudio;
}  // namespace Audio

namespace MapReader
{
class IMapManager;
}  // namespace MapReader

namespace Context
{
// The audio module's start and stop within the engine's: it is handed what it needs of the maps (which country's
// map is American, where road numbers are always spoken), started, and given the voice that suits the device.
//
//   Context::StartAudio(audio, maps);
//   ...
//   Context::StopAudio(audio);
void StartAudio(Audio::CSDKAudio& audio, const MapReader::IMapManager& maps);
void StopAudio(Audio::CSDKAudio& audio);
}  // namespace Context
