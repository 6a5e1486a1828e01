// Feeds arbitrary bytes to the check of the developer GUI's font file: it reads only within them, whatever their
// directory, tables and offsets say.
#include "Renderer/Source/3D/Gui/TrueTypeFontCheck.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    (void)Renderer::TrueTypeFontFault(std::span<const unsigned char>(data, size));
    return 0;
}
