/*
 * Tells why a map read failed by looking at the reader's error nested in it, both for the choice
 * of status and for the log text.
 */
#include "Routing/Source/Routing/Common/MapAccess/MapReadError.h"

#include "Library/Source/Async/ErrorText.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"

#include <exception>

namespace RouteCompute
{
namespace
{
std::exception_ptr ReaderError(const MapReadError& error)
{
    // The cast succeeds only where the error was thrown with a nested one, as
    // std::throw_with_nested does; the pointer may still be null if no exception was being handled
    // then.
    const auto* nested = dynamic_cast<const std::nested_exception*>(&error);
    return nested ? nested->nested_ptr() : nullptr;
}
}  // namespace

bool MapWasMissing(const MapReadError& error)
{
    const std::exception_ptr reader = ReaderError(error);
    if (!reader)
        return true;
    try
    {
        // An exception_ptr does not show its type, so the error is thrown again for the handlers
        // to sort.
        std::rethrow_exception(reader);
    }
    catch (const MapReader::no_map&)
    {
        return true;
    }
    catch (...)
    {
        return false;
    }
}

std::string DescribeMapRead(const MapReadError& error)
{
    const std::exception_ptr reader = ReaderError(error);
    return reader ? std::string(error.what()) + ": " + Library::ErrorText(reader) : error.what();
}
}  // namespace RouteCompute
