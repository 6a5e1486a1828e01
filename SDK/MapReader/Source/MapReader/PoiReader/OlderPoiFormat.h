#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"

#include <stdexcept>

namespace MapReader::PoiReader
{
// A POI tree file of the older quad-tree format, which this build does not read; the message is the map's code.
class older_format_unread : public std::runtime_error
{
public:
    explicit older_format_unread(const Library::CIso& iso) : std::runtime_error(iso.GetText()) {}
};

template <class T> Library::CFuture<T> FailOlderFormat(const Library::CIso& iso)
{
    return Library::MakeExceptionalFuture<T>(std::make_exception_ptr(older_format_unread(iso)));
}
}  // namespace MapReader::PoiReader
