#pragma once

namespace PalInternal
{
// Whether CLowNet::NetInitialize found a connection and nothing cleared the flag since; the socket calls
// refuse to work without it.
bool IsNetInitialized();
}  // namespace PalInternal
