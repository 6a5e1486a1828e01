// The reference Vorbis decoder of the audio tests: libvorbisfile decodes an Ogg file to standard output as two
// 32-bit numbers (channels, rate) and the 16-bit little-endian interleaved samples. A program of its own because
// libvorbisfile and Tremor, the engine's decoder, export the same names.
//
//   VorbisFileDecoder sound.ogg > sound.raw

#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    OggVorbis_File file;
    if (ov_fopen(argv[1], &file) != 0)
        return 1;
    const vorbis_info* info = ov_info(&file, -1);
    const int32_t header[2] = {info->channels, int32_t(info->rate)};
    std::fwrite(header, sizeof header, 1, stdout);
    char buffer[16384];
    int link = 0;
    // A hole (a negative answer) is passed over, as the engine's decoder passes it.
    for (int holes = 0; holes < 64;)
    {
        const long got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &link);
        if (got == 0)
            break;
        if (got < 0)
            ++holes;
        else
            std::fwrite(buffer, 1, size_t(got), stdout);
    }
    ov_clear(&file);
    return 0;
}
