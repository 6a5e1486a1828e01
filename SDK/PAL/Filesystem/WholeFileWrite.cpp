#include "PAL/Filesystem/WholeFileWrite.h"

#include "PAL/Filesystem/Internal/WriteAll.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PAL::Filesystem
{
namespace
{
std::string Reason(int error)
{
    return std::strerror(error);
}

// Into a descriptor, closed here; the reason of a failure, empty on success.
std::string WriteAndClose(int descriptor, std::string_view bytes)
{
    const bool written = WriteAll(descriptor, bytes.data(), bytes.size());
    const int writeError = errno;
    if (close(descriptor) != 0 && written)
        return Reason(errno);
    return written ? std::string() : Reason(writeError);
}

std::string WriteInPlace(const std::string& path, std::string_view bytes)
{
    const int descriptor = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    return descriptor < 0 ? Reason(errno) : WriteAndClose(descriptor, bytes);
}
}  // namespace

std::string WriteWholeFile(const std::string& path, std::string_view bytes)
{
    struct stat existing = {};
    if (stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode))
        return S_ISDIR(existing.st_mode) ? Reason(EISDIR) : WriteInPlace(path, bytes);
    // Named by the process and a count, so that writers of the same file never share one; made as a plain create
    // makes a file, with the process's mask.
    static std::atomic<uint64_t> s_written{0};
    const std::string temporary = path + "." + std::to_string(getpid()) + "-" + std::to_string(++s_written);
    const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return Reason(errno);
    std::string failed = WriteAndClose(descriptor, bytes);
    if (failed.empty() && std::rename(temporary.c_str(), path.c_str()) != 0)
        failed = Reason(errno);
    if (!failed.empty())
        unlink(temporary.c_str());
    return failed;
}
}  // namespace PAL::Filesystem
