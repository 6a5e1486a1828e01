/*
 * Collects appended bytes in a temporary file and renames it over the target in Finish, or writes
 * straight into a target that exists and is not a regular file. The first failure puts its text
 * into m_failed and discards the temporary; from then on Append does nothing and Finish returns
 * that text.
 */
#include "PAL/Filesystem/WholeFileWrite.h"

#include "PAL/Filesystem/Internal/WriteAll.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PAL::Filesystem
{
CWholeFileWriter::CWholeFileWriter(std::string path) : m_path(std::move(path))
{
    struct stat existing = {};
    if (stat(m_path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode))
    {
        if (S_ISDIR(existing.st_mode))
            Fail(EISDIR);
        else if (m_descriptor = open(m_path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC); m_descriptor < 0)
            Fail(errno);
        return;
    }
    // Named by the process and a count, so that writers of the same file never share one; made as a plain create
    // makes a file, with the process's mask.
    static std::atomic<uint64_t> s_written{0};
    m_temporary = m_path + "." + std::to_string(getpid()) + "-" + std::to_string(++s_written);
    m_descriptor = open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (m_descriptor < 0)
    {
        // Cleared before Fail, since Discard would otherwise unlink a name this writer did not
        // create, such as one that O_EXCL found taken.
        m_temporary.clear();
        Fail(errno);
    }
}

CWholeFileWriter::~CWholeFileWriter()
{
    Discard();
}

void CWholeFileWriter::Append(std::string_view bytes)
{
    if (m_failed.empty() && !WriteAll(m_descriptor, bytes.data(), bytes.size()))
        Fail(errno);
}

std::string CWholeFileWriter::Finish()
{
    if (m_failed.empty() && m_descriptor >= 0)
    {
        // Given up before close, so that a failing close is not followed by a second one in
        // Discard.
        const int descriptor = std::exchange(m_descriptor, -1);
        if (close(descriptor) != 0)
            Fail(errno);
        else if (!m_temporary.empty() && std::rename(m_temporary.c_str(), m_path.c_str()) != 0)
            Fail(errno);
        else
            m_temporary.clear();
    }
    return m_failed;
}

void CWholeFileWriter::Fail(int error)
{
    m_failed = std::strerror(error);
    Discard();
}

void CWholeFileWriter::Discard()
{
    // Both members are emptied as they are used, so the destructor finds nothing left to close or
    // unlink after Finish or Fail.
    if (m_descriptor >= 0)
        close(std::exchange(m_descriptor, -1));
    if (!m_temporary.empty())
        unlink(std::exchange(m_temporary, std::string()).c_str());
}

std::string WriteWholeFile(const std::string& path, std::string_view bytes)
{
    CWholeFileWriter file(path);
    file.Append(bytes);
    return file.Finish();
}
}  // namespace PAL::Filesystem
