/*
 * Adapts the file layer's handles and 32-bit transfers to calls shaped like C streams. CFileOpen
 * picks a file-layer call from the mode letters and turns the invalid handle into null, which the
 * read, write, position and close calls test for. Reads and writes share TransferSize for the byte
 * count and convert the bytes moved back into items.
 */
#include "Root/Source/FileSystem/CFileStream.h"

#include "Root/Source/FileSystem/Filesystem.h"

#include "PAL/Filesystem/CLowIO.h"

#include <limits>

namespace
{
namespace Fs = Library::Filesystem;

constexpr uint32_t kNoFile = 0xFFFFFFFF;

// The file layer has its own invalid handle, whereas users of these calls test for null.
void* ToStream(Fs::FileHandle file)
{
    return file == Fs::InvalidFileHandle() ? nullptr : file;
}

// The byte count of itemSize * itemCount, capped to what one transfer can move.
uint32_t TransferSize(size_t itemSize, size_t itemCount)
{
    size_t bytes = 0;
    if (__builtin_mul_overflow(itemSize, itemCount, &bytes) || bytes > std::numeric_limits<uint32_t>::max())
    {
        // Rounded down to whole items: with 4096-byte items the cap is 1048575 * 4096 = 4294963200
        // bytes. The division needs a non-zero itemSize, which both callers ensure; an item larger
        // than the cap gives 0.
        return uint32_t(std::numeric_limits<uint32_t>::max() / itemSize * itemSize);
    }
    return uint32_t(bytes);
}
}  // namespace

extern "C"
{
    void* CFileOpen(const char* path, const char* mode)
    {
        if (path == nullptr)
        {
            return nullptr;
        }
        // Other letters leave the kind alone, so "rb" reads and "wb" writes; a null mode skips the
        // loop and reads.
        char kind = 'r';
        for (const char* letter = mode; letter != nullptr && *letter != '\0'; ++letter)
        {
            kind = *letter == 'w' || *letter == 'a' ? *letter : kind;
        }
        if (kind == 'w')
        {
            return ToStream(Fs::FileCreate(path, CLowIO::ModeWrite));
        }
        if (kind == 'a')
        {
            // Appending to an existing file must open it, since creating is what the "w" branch
            // does to empty one.
            return ToStream(Fs::FileExists(path) ? Fs::FileOpen(path, CLowIO::ModeAppend)
                                                 : Fs::FileCreate(path, CLowIO::ModeAppend));
        }
        return ToStream(Fs::FileOpen(path, CLowIO::ModeRead));
    }

    size_t CFileRead(void* buffer, size_t itemSize, size_t itemCount, void* file)
    {
        if (buffer == nullptr || itemSize == 0 || itemCount == 0 || file == nullptr)
        {
            return 0;
        }
        // Starts at 0, so a read that reports no bytes yields no items.
        uint32_t moved = 0;
        Fs::FileRead(file, buffer, TransferSize(itemSize, itemCount), &moved);
        // An incomplete last item is not counted: 10 bytes of 4-byte items give 2.
        return moved / itemSize;
    }

    size_t CFileWrite(const void* buffer, size_t itemSize, size_t itemCount, void* file)
    {
        if (buffer == nullptr || itemSize == 0 || itemCount == 0 || file == nullptr)
        {
            return 0;
        }
        uint32_t moved = 0;
        Fs::FileWrite(file, buffer, TransferSize(itemSize, itemCount), &moved);
        return moved / itemSize;
    }

    uint32_t CFileGetPos(void* file)
    {
        return file == nullptr ? kNoFile : Fs::FileGetPos(file);
    }

    int CFileSetPointer(void* file, long offset, int whence)
    {
        // Any whence other than 1 or 2 counts from the start.
        const uint32_t origin = whence == 1 ? CLowIO::SeekCurrent : whence == 2 ? CLowIO::SeekEnd : 0;
        Fs::FileSetPointer(file, int32_t(offset), origin);
        return 0;
    }

    uint32_t CFileClose(void* file)
    {
        if (file == nullptr)
        {
            return kNoFile;
        }
        Fs::FileClose(file);
        return 0;
    }
}
