#include "Library/Source/File/CFileMapReaderMT.h"

#include <memory>

namespace Library
{
CFuture<CFile::AsyncReadBufferedResult> CFileMapReaderMT::ReadAsync(unsigned int offset, unsigned int size,
                                                                    DataBuffer&& buffer)
{
    auto data = std::make_shared<DataBuffer>(std::move(buffer));
    data->Resize(size);
    return ReadAsync(data->m_pData, offset, size)
        .Then(
            [data, size](CFuture<AsyncReadResult> read)
            {
                const AsyncReadResult result = read.GetValue();
                const bool whole = result.m_bSuccess && result.m_nBytesRead == size;
                if (!whole)
                    data->Resize(result.m_nBytesRead);
                return AsyncReadBufferedResult(whole, std::move(*data));
            });
}
}  // namespace Library
