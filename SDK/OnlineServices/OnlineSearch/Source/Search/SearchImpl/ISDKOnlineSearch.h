#pragma once

#include "Search/Source/Search/Geocoder/IOnlineSearchProvider.h"

namespace Online
{
// The online search service as the engine holds it: the geocoder's online search provider.
class ISDKOnlineSearch : public Search::IOnlineSearchProvider
{
};
}  // namespace Online
