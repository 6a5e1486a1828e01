#pragma once

#include "Library/Source/File/CFile.h"
#include "Library/Source/File/CMapFileLayout.h"
#include "Library/Source/File/TFileMapCompression.h"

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
    // fits its file, else why not.
    CMapFileLayout::EHeaderError ReadLayout(uint32_t fileSize);

    CMapFileLayout m_layout;
    CMapFileLayout::EHeaderError m_eHeaderError = CMapFileLayout::EHeaderError::None;
};
}  // namespace Library
