/*
 * Feeds OpenJPEG from a byte range in memory through one cursor that its read, skip and seek
 * callbacks share. The constructor registers the callbacks with this object as their user data, so
 * the object must stay at its address and the bytes must outlive it. The cursor stays between 0
 * and the size, which keeps the "bytes left" subtractions from wrapping.
 */
#include "Library/Source/Compression/Internal/Jpeg2000MemoryStream.h"

#include <algorithm>
#include <cstring>

namespace Library::Detail
{
Jpeg2000MemoryStream::Jpeg2000MemoryStream(const void* data, size_t size)
    : m_pData(static_cast<const unsigned char*>(data)), m_uSize(size),
      m_pStream(opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, /*p_is_input=*/OPJ_TRUE))
{
    if (!m_pStream)
        return;
    // The data is read-only: the stream gets no write callback, OpenJPEG never writes to an input stream.
    opj_stream_set_read_function(m_pStream, Read);
    opj_stream_set_skip_function(m_pStream, Skip);
    opj_stream_set_seek_function(m_pStream, Seek);
    // No free function is given, because the stream does not own this object.
    opj_stream_set_user_data(m_pStream, this, nullptr);
    opj_stream_set_user_data_length(m_pStream, size);
}

Jpeg2000MemoryStream::~Jpeg2000MemoryStream()
{
    if (m_pStream)
        opj_stream_destroy(m_pStream);
}

OPJ_SIZE_T Jpeg2000MemoryStream::Read(void* target, OPJ_SIZE_T count, void* self)
{
    auto& stream = *static_cast<Jpeg2000MemoryStream*>(self);
    const size_t left = stream.m_uSize - stream.m_uPosition;
    if (left == 0)
        return static_cast<OPJ_SIZE_T>(-1);
    // With 10 bytes left and 16 asked for, 10 are copied and the next read reports the end.
    const size_t copied = std::min(count, left);
    std::memcpy(target, stream.m_pData + stream.m_uPosition, copied);
    stream.m_uPosition += copied;
    return copied;
}

OPJ_OFF_T Jpeg2000MemoryStream::Skip(OPJ_OFF_T count, void* self)
{
    auto& stream = *static_cast<Jpeg2000MemoryStream*>(self);
    const size_t left = stream.m_uSize - stream.m_uPosition;
    if (count < 0)
        return -1;
    // The cast is sound only after the negative check above.
    if (static_cast<size_t>(count) > left)
    {
        stream.m_uPosition = stream.m_uSize;
        return -1;
    }
    stream.m_uPosition += static_cast<size_t>(count);
    return count;
}

OPJ_BOOL Jpeg2000MemoryStream::Seek(OPJ_OFF_T position, void* self)
{
    auto& stream = *static_cast<Jpeg2000MemoryStream*>(self);
    if (position < 0)
        return OPJ_FALSE;
    // Seeking exactly to the end fails, while skipping exactly to it succeeds; both leave the
    // cursor at the size.
    if (static_cast<size_t>(position) >= stream.m_uSize)
    {
        stream.m_uPosition = stream.m_uSize;
        return OPJ_FALSE;
    }
    stream.m_uPosition = static_cast<size_t>(position);
    return OPJ_TRUE;
}
}  // namespace Library::Detail
