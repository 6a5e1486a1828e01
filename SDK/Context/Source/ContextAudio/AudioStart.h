#pragma once

namespace MapReader
{
class IMapManager;
}  // namespace MapReader

namespace Context
{
// The audio module's start and stop within the engine's: it is handed what it needs of the maps (which country's
// map is American, where road numbers are always spoken), started, and given the voice that suits the device.
//
//   Context::StartAudio(*MapReader::IMapManager::SharedInstance());
//   ...
//   Context::StopAudio();
void StartAudio(const MapReader::IMapManager& maps);
void StopAudio();
}  // namespace Context
