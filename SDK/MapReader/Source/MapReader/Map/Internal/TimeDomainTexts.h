#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>

namespace Library
{
class CFile;
class IExecutor;
}  // namespace Library

namespace MapReader::LanesInfo
{
using TimeDomainTexts = std::map<uint32_t, Root::CString>;

// The name records at offsets of a names file (language byte, length byte L, then L & 127 bytes of 8-bit text, or
// as many UTF-16 units when bit 7 of L is set), by offset; a record of length 0 gives an empty text. Every read is
// asynchronous, continued on executor: nothing waits. A failed or short read fails the future with
// Library::CFile::read_error.
Library::CFuture<TimeDomainTexts> ReadTimeDomainTexts(std::shared_ptr<Library::CFile> names,
                                                      const std::set<uint32_t>& offsets, Library::IExecutor& executor);
}  // namespace MapReader::LanesInfo
