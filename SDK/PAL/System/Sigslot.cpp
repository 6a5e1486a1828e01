/*
 * Instantiates the templates that the header declares extern; without them its users fail to link.
 */
#include "PAL/System/Sigslot.h"

namespace sigslot
{
template class has_slots<multi_threaded_local>;
namespace detail
{
template class signal_state<multi_threaded_local>;
template class signal_base<multi_threaded_local>;
}  // namespace detail
}  // namespace sigslot
