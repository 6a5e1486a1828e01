/*
 * Supplies the definitions behind the header's extern templates; dropping one can leave users of
 * that signal with unresolved symbols.
 */
#include "MapReader/Source/MapReader/MapSignals.h"

template class sigslot::signal_with_thread_policy<sigslot::multi_threaded_local, const MapReader::MapList&>;
template class sigslot::signal_with_thread_policy<sigslot::multi_threaded_local, const MapReader::MapLoadFailures&>;
template class sigslot::signal_with_thread_policy<sigslot::multi_threaded_local, const MapReader::MapLoadStatuses&>;
