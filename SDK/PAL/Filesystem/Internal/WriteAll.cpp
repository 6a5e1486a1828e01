/*
 * Hands the buffer to write in a loop that advances by whatever each call took, so a short write
 * resumes at the first unwritten byte.
 */
#include "PAL/Filesystem/Internal/WriteAll.h"

#include <cerrno>
#include <unistd.h>

namespace PAL::Filesystem
{
bool WriteAll(int descriptor, const char* data, size_t size)
{
    while (size > 0)
    {
        const ssize_t put = write(descriptor, data, size);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        data += put;
        size -= static_cast<size_t>(put);
    }
    return true;
}
}  // namespace PAL::Filesystem
