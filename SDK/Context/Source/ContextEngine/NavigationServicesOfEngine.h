#pragma once

#include "Navigation/Source/Interface/NavigationServices.h"

namespace Context
{
class CEngineContext;

// The world the navigation module works in, from the engine's modules and the online services start-up provided
// (those it did not make stay null): what start-up hands the navigation module it makes over the engine's position,
// search, routing and traffic modules and the audio module (null while there is none). A reverse geocoder or a pool
// given stands in for the search module's and the common pool.
//
//   Navigation::CSDKNavigation navigation(Context::NavigationServicesOfEngine(engine, &audio));
//   navigation.Initialize();
Navigation::NavigationServices NavigationServicesOfEngine(const CEngineContext& engine, Audio::ISDKAudio* audio,
                                                          Search::ISDKReverseGeocoder* reverseGeocoder = nullptr,
                                                          Library::IExecutor* pool = nullptr);
}  // namespace Context
