// Feeds arbitrary text to the parse of a context's version string and to the extension-name matching: the first
// line is the version, the second the extension list, every further line a name looked up in it.
#include "PAL/Graphics/GL/CLowGL.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < size; ++i)
        if (data[i] == '\n')
            lines.emplace_back();
        else if (data[i] != 0)
            lines.back() += static_cast<char>(data[i]);
    CLowGL::m_dwRendererCaps = 0;
    CLowGL::m_iVersionMajor = CLowGL::m_iVersionMinor = -1;
    CLowGL::ParseVersion(lines[0].c_str());
    const char* list = lines.size() > 1 ? lines[1].c_str() : "";
    for (size_t i = 2; i < lines.size(); ++i)
        CLowGL::_IsExtensionSupported(list, lines[i].c_str());
    return 0;
}
