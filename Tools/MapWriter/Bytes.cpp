/*
 * Writes a buffer in binary mode, so that no byte is translated, and tests the stream after the
 * write, which also catches a failed open.
 */
#include "MapWriter/Bytes.h"

#include <fstream>
#include <stdexcept>

namespace MapWriter
{
void WriteFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("MapWriter: cannot write " + path);
}
}  // namespace MapWriter
