#pragma once

#include <openjpeg.h>

#include <cstddef>

namespace Library::Detail
{
// An OpenJPEG input stream over bytes held in memory, destroyed with this object.
class Jpeg2000MemoryStream
{
public:
    Jpeg2000MemoryStream(const void* data, size_t size);
    ~Jpeg2000MemoryStream();
    Jpeg2000MemoryStream(const Jpeg2000MemoryStream&) = delete;
    Jpeg2000MemoryStream& operator=(const Jpeg2000MemoryStream&) = delete;

    // Null when OpenJPEG could not make the stream.
    opj_stream_t* Get() const { return m_pStream; }

private:
    // OpenJPEG reports the end of data as -1 from reads and skips.
    static OPJ_SIZE_T Read(void* target, OPJ_SIZE_T count, void* self);
    static OPJ_OFF_T Skip(OPJ_OFF_T count, void* self);
    static OPJ_BOOL Seek(OPJ_OFF_T position, void* self);

    const unsigned char* m_pData;
    size_t m_uSize;
    size_t m_uPosition = 0;
    opj_stream_t* m_pStream;
};
}  // namespace Library::Detail
