#pragma once

#include "Library/Source/File/CFile.h"
#include "Library/Source/File/CMapFileLayout.h"
#include "Library/Source/File/TFileMapCompression.h"

#include <span>
#include <vector>

namespace Library
{
// A file object whose content is the decoded stream of a block-compressed map file.
class CFileMapReaderBase : public CFile, public TFileMapCompression
{
public:
    EMode GetMode() const { return m_layout.GetMode(); }
    // Why the last Open refused the file's header; None when it was accepted or the file did not open at all.
    CMapFileLayout::EHeaderError GetHeaderError() const { return m_eHeaderError; }

protected:
    // Reads and checks the header through the open handle, of a file of fileSize bytes: None for a container that
    // fits its file, else why not. The bytes after the header, up to kHeadSize, come in the same read.
    CMapFileLayout::EHeaderError ReadLayout(uint32_t fileSize);
    // The first bytes of the open file as ReadLayout read them: a small file's block table and first records, which
    // then need no read of their own. Empty once the file is closed.
    std::span<const unsigned char> Head() const;

    CMapFileLayout m_layout;
    CMapFileLayout::EHeaderError m_eHeaderError = CMapFileLayout::EHeaderError::None;

private:
    // A read of this size costs about what the header's own read costs.
    static constexpr uint32_t kHeadSize = 512;

    std::vector<unsigned char> m_head;
};
}  // namespace Library
