#include "PAL/Filesystem/CLowIO.h"

#include "PAL/Filesystem/CMorvaWritable.h"
#include "PAL/Filesystem/Internal/FileLookup.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
struct LowIOFile
{
    int m_iDescriptor;
    uint32_t m_nOpenedSize;
};

int DescriptorOf(LowIOHandle file)
{
    if (file == nullptr || file == LowIOInvalidHandle())
        return -1;
    return static_cast<LowIOFile*>(file)->m_iDescriptor;
}

int OpenFlagsFor(uint32_t mode)
{
    if ((mode & CLowIO::ModeRead) && (mode & CLowIO::ModeWrite))
        return O_RDWR;
    if (mode & (CLowIO::ModeWrite | CLowIO::ModeAppend))
        return O_WRONLY;
    return O_RDONLY;
}

// Opens an existing file; folders are not files.
LowIOHandle OpenExisting(const std::string& path, uint32_t mode)
{
    if (path.empty())
        return LowIOInvalidHandle();
    const int descriptor = open(path.c_str(), OpenFlagsFor(mode) | O_CLOEXEC);
    if (descriptor < 0)
        return LowIOInvalidHandle();

    struct stat status = {};
    const bool isFile = fstat(descriptor, &status) == 0 && !S_ISDIR(status.st_mode);
    // Append without write positions at the end; with write, it starts at the beginning.
    const bool atEnd = (mode & CLowIO::ModeAppend) && !(mode & CLowIO::ModeWrite);
    if (!isFile || (atEnd && lseek(descriptor, 0, SEEK_END) < 0))
    {
        close(descriptor);
        return LowIOInvalidHandle();
    }
    return new LowIOFile{descriptor, static_cast<uint32_t>(status.st_size)};
}

// Transfers until count bytes moved, the end of the file or an error.
template <class Transfer> bool ReadAll(LowIOHandle file, uint32_t count, uint32_t* read, Transfer transfer)
{
    const int descriptor = DescriptorOf(file);
    uint32_t done = 0;
    bool ok = descriptor >= 0;
    while (ok && done < count)
    {
        const ssize_t got = transfer(descriptor, done);
        if (got < 0 && errno == EINTR)
            continue;
        ok = got >= 0;
        if (got <= 0)
            break;
        done += static_cast<uint32_t>(got);
    }
    if (read)
        *read = done;
    return ok;
}
}  // namespace

bool CLowIO::LowFileInitialize(const char*, const char*)
{
    return true;
}

void CLowIO::LowFileDeinitialize() {}

LowIOHandle CLowIO::LowFileOpen(const char* path, uint32_t mode)
{
    if (path == nullptr)
        return LowIOInvalidHandle();
    const bool writes = mode & (ModeWrite | ModeAppend);
    return OpenExisting(writes ? PAL::Filesystem::FindForWriting(path) : PAL::Filesystem::FindForOpening(path), mode);
}

LowIOHandle CLowIO::LowFileCreate(const char* path, uint32_t mode)
{
    if (path == nullptr)
        return LowIOInvalidHandle();
    const std::string target = CMorvaWritable::realMorvaPath(path, EPathDestination::Writable);
    if (target.empty() || !PAL::Filesystem::CreateParentFolders(target))
        return LowIOInvalidHandle();
    const int descriptor = open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return LowIOInvalidHandle();
    close(descriptor);
    // Open what was just made, not whatever the lookup order would find first.
    return OpenExisting(target, mode);
}

uint32_t CLowIO::LowFileOpenedSize(LowIOHandle file)
{
    return DescriptorOf(file) < 0 ? 0 : static_cast<LowIOFile*>(file)->m_nOpenedSize;
}

void CLowIO::LowFileClose(LowIOHandle file)
{
    const int descriptor = DescriptorOf(file);
    if (descriptor < 0)
        return;
    close(descriptor);
    delete static_cast<LowIOFile*>(file);
}

bool CLowIO::LowFileRead(LowIOHandle file, void* buffer, uint32_t count, uint32_t* read)
{
    return ReadAll(file, count, read,
                   [&](int descriptor, uint32_t done)
                   { return ::read(descriptor, static_cast<char*>(buffer) + done, count - done); });
}

bool CLowIO::LowFileReadAt(LowIOHandle file, uint64_t offset, void* buffer, uint32_t count, uint32_t* read)
{
    return ReadAll(file, count, read,
                   [&](int descriptor, uint32_t done)
                   {
                       // An offset beyond off_t turns negative, and pread refuses it.
                       return ::pread(descriptor, static_cast<char*>(buffer) + done, count - done,
                                      static_cast<off_t>(offset + done));
                   });
}

bool CLowIO::LowFileWrite(LowIOHandle file, const void* buffer, uint32_t count, uint32_t* written)
{
    const int descriptor = DescriptorOf(file);
    uint32_t done = 0;
    bool ok = descriptor >= 0;
    while (ok && done < count)
    {
        const ssize_t put = ::write(descriptor, static_cast<const char*>(buffer) + done, count - done);
        if (put < 0 && errno == EINTR)
            continue;
        ok = put > 0;
        if (ok)
            done += static_cast<uint32_t>(put);
    }
    if (written)
        *written = done;
    return ok;
}

bool CLowIO::LowFileSeek(LowIOHandle file, int32_t offset, uint32_t origin)
{
    const int descriptor = DescriptorOf(file);
    const int whence = origin == SeekCurrent ? SEEK_CUR : origin == SeekEnd ? SEEK_END : SEEK_SET;
    return descriptor >= 0 && lseek(descriptor, offset, whence) >= 0;
}

uint64_t CLowIO::LowFilePos(LowIOHandle file)
{
    const int descriptor = DescriptorOf(file);
    const off_t position = descriptor >= 0 ? lseek(descriptor, 0, SEEK_CUR) : -1;
    return position < 0 ? 0 : static_cast<uint64_t>(position);
}

uint32_t CLowIO::LowFileGetSize(LowIOHandle file)
{
    const int descriptor = DescriptorOf(file);
    struct stat status = {};
    if (descriptor < 0 || fstat(descriptor, &status) != 0)
        return 0;
    return static_cast<uint32_t>(status.st_size);
}

bool CLowIO::LowFileSetSize(LowIOHandle file, uint32_t size)
{
    const int descriptor = DescriptorOf(file);
    return descriptor >= 0 && ftruncate(descriptor, static_cast<off_t>(size)) == 0;
}

bool CLowIO::LowFileFlush(LowIOHandle file)
{
    const int descriptor = DescriptorOf(file);
    return descriptor >= 0 && fsync(descriptor) == 0;
}
