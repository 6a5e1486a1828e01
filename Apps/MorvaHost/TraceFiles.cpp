/*
 * Turns trace names into paths, looking for an existing trace in the writable folder before the
 * bundled one, so a file there hides a bundled one of the same name.
 */
#include "MorvaHost/TraceFiles.h"

#include "PAL/Filesystem/CMorvaWritable.h"

namespace MorvaHost
{
std::filesystem::path WrittenTrace(const std::string& trace)
{
    return CMorvaWritable::realMorvaPath(trace, EPathDestination::Writable);
}

std::filesystem::path ExistingTrace(const std::string& trace)
{
    for (const EPathDestination root : {EPathDestination::Writable, EPathDestination::Bundle})
    {
        const std::filesystem::path file = CMorvaWritable::realMorvaPath(trace, root);
        if (!file.empty() && std::filesystem::is_regular_file(file))
            return file;
    }
    return {};
}
}  // namespace MorvaHost
