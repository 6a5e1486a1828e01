#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Root/Source/String/CString.h"

typedef struct ZSTD_DDict_s ZSTD_DDict;

namespace Library
{
// Source of the Zstandard dictionary of a "MAP5" map file, asked with the file's name (no folder). The future
// holds a digested dictionary that the asker then owns, or null when there is none.
class IDictProvider
{
public:
    virtual ~IDictProvider() = default;
    virtual CFuture<ZSTD_DDict*> Provide(const Root::CString& name) = 0;
};
}  // namespace Library
