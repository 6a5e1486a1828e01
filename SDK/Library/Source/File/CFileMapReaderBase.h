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

protected:
    // Reads and checks the header through the open handle; false for anything but a container that fits its file.
    bool ReadLayout();

    CMapFileLayout m_layout;
};
}  // namespace Library
