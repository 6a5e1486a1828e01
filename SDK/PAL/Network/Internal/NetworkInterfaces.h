#pragma once

#include "PAL/Network/CLowNet.h"

namespace PalInternal
{
// The connection state the host's interfaces give right now: loopback alone is no connection, an up
// wireless interface with an address is Wi-Fi, any other is another way (mobile data only when nothing
// else is up).
CLowNet::EConnectionState ReadInterfaceState();
}  // namespace PalInternal
