#pragma once

#include "Library/Source/File/CFile.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <string>

namespace Waylog
{
// A file with a read and write position of its own: every transfer seeks there first and then moves it on by the
// bytes transferred, so that a writer and a reader of one file, on any threads, keep their places.
class TripBinaryFile
{
public:
    TripBinaryFile() = default;
    TripBinaryFile(const TripBinaryFile&) = delete;
    TripBinaryFile& operator=(const TripBinaryFile&) = delete;

    bool Open(const Root::CFilePath& path, Library::CFile::EAccessMode mode);
    // Creates the file, or empties it, for reading and writing.
    bool Create(const Root::CFilePath& path);
    void Close();
    bool IsOpen() const { return m_file.IsOpen(); }
    uint32_t Length();
    void SetLength(uint32_t length);
    bool Flush();

    uint32_t GetPosition() const { return m_nPosition; }
    void SetPosition(uint32_t position) { m_nPosition = position; }

    // The bytes transferred.
    uint32_t Read(void* buffer, uint32_t size);
    uint32_t Write(const void* buffer, uint32_t size);
    // Why the last write or flush that failed did ("No space left on device"); empty while none has.
    const std::string& LastError() const { return m_lastError; }
    // False when not every byte was written; an empty text writes nothing.
    bool operator<<(const Root::CString& text);
    // Everything from the position to the end into text, when that is at most 32768 bytes; else the error "Trying to
    // read too big string buffer" is logged and text stays as it was. False then and when not every byte came.
    bool operator>>(Root::CString& text);

private:
    void NoteError(const char* what);

    Library::CFile m_file;
    uint32_t m_nPosition = 0;
    std::string m_lastError;
};
}  // namespace Waylog
