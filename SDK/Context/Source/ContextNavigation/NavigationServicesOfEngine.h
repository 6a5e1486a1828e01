#pragma once

#include "Navigation/Source/Interface/NavigationServices.h"

namespace Context
{
// The world the navigation module works in, from the engine's modules as start-up made them and the online services
// start-up provided (those it did not make stay null): what start-up hands the navigation module it makes after
// the position, search, routing and traffic modules and the audio module (null while there is none).
//
//   Navigation::CSDKNavigation navigation(Context::NavigationServicesOfEngine(&audio));
//   navigation.Initialize();
Navigation::NavigationServices NavigationServicesOfEngine(Audio::ISDKAudio* audio);
}  // namespace Context
