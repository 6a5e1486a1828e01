#pragma once

#include "PAL/Filesystem/CLowIO.h"
#include "Root/Source/Log/CLogAppender.h"
#include "Root/Source/String/CFilePath.h"

namespace Root
{
// Writes lines to a file of the file layer: with append, added at the end of an existing file, else into a
// new, empty one. It flushes after every (flushInterval + 1)-th line, so 0 or less flushes every line. A file
// that cannot be opened leaves the appender silent.
class CFileAppender : public CLogAppender
{
public:
    CFileAppender(const CString& format, const CString& timeFormat, ELogLevel level, const CFilePath& path, bool append,
                  int flushInterval);
    ~CFileAppender() override;

protected:
    void WriteMessage(const CString& line, ELogLevel level) override;

private:
    static LowIOHandle OpenFile(const CFilePath& path, bool append);

    LowIOHandle m_hFile;
    int m_nFlushInterval;
    int m_nLinesSinceFlush = 0;
};
}  // namespace Root
