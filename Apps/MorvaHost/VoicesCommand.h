#pragma once

#include <string>

// The host's voice packages of a content server:
//
//   voices --server URL                 the server's voice packages, each with what it is here
//   voices --server URL --install ID    that package installed into the voices storage folder, with a progress bar
namespace MorvaHost
{
// installId empty: the list alone. False when the list or the installation failed, or the server has no such
// package, each with its reason.
bool RunVoicesCommand(const std::string& server, const std::string& installId);
}  // namespace MorvaHost
