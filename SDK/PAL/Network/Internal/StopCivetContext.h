#pragma once

struct mg_context;

namespace PalInternal
{
// Stops a civetweb server and returns once its threads are done, as mg_stop does, but promptly: civetweb's
// listener looks at its stop flag only between waits of up to two seconds. Requests being served are finished.
void StopCivetContext(mg_context* context);
}  // namespace PalInternal
