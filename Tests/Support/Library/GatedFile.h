#pragma once

#include "Library/Source/Async/CPromise.h"
#include "Library/Source/File/CFile.h"

#include <functional>
#include <memory>
#include <vector>

namespace MorvaTest
{
// A plain file whose asynchronous reads wait until the test opens the gate, and then fail or read: a read in
// flight for as long as the test wants. Used on the test's thread only.
//
//   auto file = std::make_shared<MorvaTest::GatedFile>();
//   file->Open(path, Library::CFile::EAccessMode::Read);
//   auto read = file->ReadAsync(buffer, 0, 16);   // not ready
//   file->OpenGate(/*fail=*/false);               // ready
class GatedFile : public Library::CFile
{
public:
    using CFile::ReadAsync;

    Library::CFuture<AsyncReadResult> ReadAsync(void* buffer, unsigned int offset, unsigned int size) override
    {
        ++m_nReads;
        auto promise = std::make_shared<Library::CPromise<AsyncReadResult>>();
        m_waiting.push_back(
            [this, promise, buffer, offset, size](bool fail)
            {
                if (fail)
                    promise->SetValue(AsyncReadResult(false, buffer, 0));
                else
                    promise->SetValue(ReadRange(buffer, offset, size));
            });
        return promise->GetFuture();
    }

    // Completes the reads waiting so far.
    void OpenGate(bool fail)
    {
        auto waiting = std::move(m_waiting);
        for (auto& read : waiting)
            read(fail);
    }

    int m_nReads = 0;

private:
    std::vector<std::function<void(bool fail)>> m_waiting;
};
}  // namespace MorvaTest
