/*
 * Makes repeatable test data from a seed and packs bytes with LZO. The same size and seed give the
 * same data, as both generators draw from one small integer sequence that wraps at 32 bits.
 */
#include "Support/Samples/CompressedFixtures.h"

#include <lzo/lzo1x.h>

#include <stdexcept>
#include <string>

namespace MorvaTest
{
namespace
{
// Numerical Recipes' LCG: enough to make repeatable data.
struct Lcg
{
    uint32_t state;
    uint32_t Next()
    {
        // The low bits of such a sequence repeat after short periods, so the lowest eight are
        // dropped and 24 remain.
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
};

void Require(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("fixture encoder failed: ") + what);
}
}  // namespace

Bytes SampleText(size_t size, uint32_t seed)
{
    static const char* const kWords[] = {"road ", "street ", "avenue ", "north ", "bridge ", "exit ", "lane ",
                                         "turn ", "left ", "right ", "\"name\":", "{\"id\":", "},", "\n"};
    Lcg random{seed};
    std::string text;
    while (text.size() < size)
    {
        // One draw decides both kind and content: 10 is a multiple of 5 and gives "10 ", while 12
        // gives the word at index 12 of 14, "},".
        const uint32_t pick = random.Next();
        if (pick % 5 == 0)
            text += std::to_string(pick % 100000) + ' ';
        else
            text += kWords[pick % std::size(kWords)];
    }
    // The last word may run past the size, so the text is cut to it.
    return Bytes(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(size));
}

Bytes NoiseBytes(size_t size, uint32_t seed)
{
    Lcg random{seed};
    Bytes bytes(size);
    for (unsigned char& byte : bytes)
        byte = static_cast<unsigned char>(random.Next());
    return bytes;
}

Bytes LzoCompress(const Bytes& data)
{
    Require(lzo_init() == LZO_E_OK, "lzo_init");
    Bytes work(LZO1X_1_MEM_COMPRESS);
    // Room for data that grows when packed, as the compressor does not check the space: 1600 bytes
    // get 1600 + 100 + 67 = 1767. The buffer is cut to the real size afterwards.
    Bytes packed(data.size() + data.size() / 16 + 64 + 3);
    lzo_uint packedSize = packed.size();
    Require(lzo1x_1_compress(data.data(), data.size(), packed.data(), &packedSize, work.data()) == LZO_E_OK,
            "lzo1x_1_compress");
    packed.resize(packedSize);
    return packed;
}
}  // namespace MorvaTest
