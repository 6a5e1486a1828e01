#pragma once

#include "Library/Source/File/CFile.h"

#include <vector>

namespace Library
{
// A read-only file loaded whole into memory at Open; later reads are copies without system calls or locks.
// Unlike CFile it has one position for all threads: callers that share it serialise their Seek and Read pairs.
class CFileMemoryMapped : public CFile
{
public:
    // Only EAccessMode::Read is served; Success when the file has bytes. The position stays where it was.
    CReadState Open(const Root::CFilePath& path, EAccessMode mode) override;
    bool Create(const Root::CFilePath& path, EAccessMode mode) override;
    void Close() override;
    bool IsOpen() const override;
    uint32_t GetPosition() override;
    uint32_t GetLength() override;
    // Nothing is written: true.
    bool Flush() override;
    // Fails, moving nothing, for a target before 0 or past the length.
    bool Seek(int offset, ESeekMode mode) override;
    // Success when all size bytes were there (also for 0); else the rest is copied and the result is Error.
    CReadState Read(void* buffer, unsigned int size, unsigned int* bytesRead) override;
    bool Write(const void* buffer, unsigned int size, unsigned int* bytesWritten) override;
    bool ReadString(Root::CString& text) override;
    bool WriteString(const Root::CString& text) override;

    // Copies up to size bytes from the position, never past the length, and advances the position.
    void CopyData(unsigned char* destination, unsigned int size, unsigned int* copied);

private:
    std::vector<uint8_t> m_data;
    uint32_t m_nPosition = 0;
};
}  // namespace Library
