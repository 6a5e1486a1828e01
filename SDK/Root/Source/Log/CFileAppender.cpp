#include "Root/Source/Log/CFileAppender.h"

namespace Root
{
CFileAppender::CFileAppender(const CString& format, const CString& timeFormat, ELogLevel level, const CFilePath& path,
                             bool append, int flushInterval)
    : CLogAppender(format, timeFormat, level), m_hFile(OpenFile(path, append)), m_nFlushInterval(flushInterval)
{
}

CFileAppender::~CFileAppender()
{
    if (m_hFile != LowIOInvalidHandle())
        CLowIO::LowFileClose(m_hFile);
}

LowIOHandle CFileAppender::OpenFile(const CFilePath& path, bool append)
{
    if (append && CLowIO::LowFileExists(path.GetBuffer()))
    {
        const LowIOHandle file = CLowIO::LowFileOpen(path.GetBuffer(), CLowIO::ModeWrite);
        if (file != LowIOInvalidHandle())
            CLowIO::LowFileSeek(file, 0, CLowIO::SeekEnd);
        return file;
    }
    // Creating empties an existing file and makes missing folders. Nothing is deleted first: the file
    // layer's delete removes a folder of that name with everything in it.
    return CLowIO::LowFileCreate(path.GetBuffer(), CLowIO::ModeWrite);
}

void CFileAppender::WriteMessage(const CString& line, ELogLevel)
{
    if (m_hFile == LowIOInvalidHandle())
        return;
    uint32_t written = 0;
    if (!CLowIO::LowFileWrite(m_hFile, line.GetBuffer(), line.GetBufferSize(), &written) ||
        written != line.GetBufferSize())
        return;
    if (m_nLinesSinceFlush++ >= m_nFlushInterval)
    {
        CLowIO::LowFileFlush(m_hFile);
        m_nLinesSinceFlush = 0;
    }
}
}  // namespace Root
