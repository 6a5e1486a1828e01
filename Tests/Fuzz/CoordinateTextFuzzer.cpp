// Feeds arbitrary text to the coordinates of the search box: every text is a position or none, without a throw;
// a position's title reads back to the same position to the second it is rounded to.
#include "Search/Source/Search/Geocoder/Coordinate/CCoordinate.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Root::CString text(std::string(reinterpret_cast<const char*>(data), size));
    const Library::LONGPOSITION position = Search::CCoordinate::Convert(text);
    if (!position.IsValid())
        return 0;
    const Root::CString title = Search::CCoordinate::Convert(position);
    const Library::LONGPOSITION back = Search::CCoordinate::Convert(title);
    // Half a second is 13.9 units, and the truncation one more.
    if (!back.IsValid() || std::llabs(int64_t(back.lX) - position.lX) > 15 ||
        std::llabs(int64_t(back.lY) - position.lY) > 15)
        std::abort();
    return 0;
}
