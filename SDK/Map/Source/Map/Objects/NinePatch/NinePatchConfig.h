#pragma once

#include "Library/Source/Screen/CSize.h"

#include <cstdint>
#include <vector>

namespace Map
{
// The ranges a nine-patch image's border marks: each an inclusive range of pixel indices, first in cx and last in
// cy, in increasing order. Fixed columns and rows keep their size when the bubble stretches; the content box holds
// its text and icon. An unusable image gives the empty config.
struct NinePatchConfig
{
    std::vector<Library::CSize> m_vecFixedColumns;
    std::vector<Library::CSize> m_vecFixedRows;
    Library::CSize m_ContentColumns;  // (0, 0) without content area
    Library::CSize m_ContentRows;
    bool m_bHasContent = false;

    // Pixels of the fixed columns and of the fixed rows.
    uint32_t GetFixedWidth() const;
    uint32_t GetFixedHeight() const;
    bool IsEmpty() const { return m_vecFixedColumns.empty() || m_vecFixedRows.empty(); }
};
}  // namespace Map
