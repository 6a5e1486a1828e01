#pragma once

#include "Library/Source/File/CFile.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace MorvaTest
{
// A plain file that records the position and size of every asynchronous read, from any thread, and can make the
// read at one position fail.
//
//   auto file = std::make_shared<MorvaTest::RecordingFile>();
//   file->Open(path, Library::CFile::EAccessMode::Read);
//   ... read through it ...
//   EXPECT_EQ(file->TakeReads(), (std::vector<MorvaTest::RecordingFile::ReadAt>{{16, 27}}));
class RecordingFile : public Library::CFile
{
public:
    using ReadAt = std::pair<uint32_t, uint32_t>;  // position, size
    using CFile::ReadAsync;

    explicit RecordingFile(std::optional<uint32_t> failAt = std::nullopt) : m_failAt(failAt) {}

    Library::CFuture<AsyncReadResult> ReadAsync(void* buffer, unsigned int offset, unsigned int size) override
    {
        {
            std::lock_guard lock(m_mutex);
            m_reads.emplace_back(offset, size);
        }
        if (m_failAt == offset)
            return Library::MakeReadyFuture(AsyncReadResult(false, buffer, 0));
        return CFile::ReadAsync(buffer, offset, size);
    }

    // The reads since the last call.
    std::vector<ReadAt> TakeReads()
    {
        std::lock_guard lock(m_mutex);
        return std::exchange(m_reads, {});
    }

private:
    const std::optional<uint32_t> m_failAt;
    mutable std::mutex m_mutex;
    std::vector<ReadAt> m_reads;
};
}  // namespace MorvaTest
