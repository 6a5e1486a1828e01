#pragma once

#include "Library/Source/File/CFile.h"

#include <cstdint>

namespace MorvaTest
{
// A plain file whose asynchronous reads that start at m_nFailAt fail, as a broken disk or a lost block would.
//
//   auto file = std::make_shared<MorvaTest::FailingReadFile>();
//   file->Open(path, Library::CFile::EAccessMode::Read);
//   file->m_nFailAt = 13;
class FailingReadFile : public Library::CFile
{
public:
    using CFile::ReadAsync;

    Library::CFuture<AsyncReadResult> ReadAsync(void* buffer, unsigned int offset, unsigned int size) override
    {
        if (offset == m_nFailAt)
            return Library::MakeReadyFuture(AsyncReadResult(false, buffer, 0));
        return CFile::ReadAsync(buffer, offset, size);
    }

    uint32_t m_nFailAt = UINT32_MAX;
};
}  // namespace MorvaTest
