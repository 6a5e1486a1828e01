// Feeds arbitrary text to the encoded polyline decoder as a routing service's answer: it never fails, and the
// points it gives encode to text that decodes to the same points.
#include "Library/Source/Codecs/CGooglePolyline.h"
#include "Library/Source/Geo/LongPosition.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Root::CString text(std::string(reinterpret_cast<const char*>(data), size).c_str());
    std::vector<Library::LONGPOSITION> points;
    Library::CGooglePolyline::Decode(text, points);

    std::vector<Library::LONGPOSITION> again;
    Library::CGooglePolyline::Decode(Library::CGooglePolyline::Encode(points), again);
    if (again.size() != points.size())
        std::abort();
    for (size_t i = 0; i < points.size(); ++i)
    {
        if (again[i].lX != points[i].lX || again[i].lY != points[i].lY)
            std::abort();
    }
    return 0;
}
