// Ogg Vorbis decoding of a 10 s tone (22050 Hz mono): the engine's Tremor decoder beside libvorbisfile on the same
// bytes and a plain copy of the decoded PCM. Each reports seconds of audio per second ("items"). libvorbisfile is
// opened in a scope of its own: it exports the same names as Tremor.
//
//   BM_OggDecodeTremor  COggDecoder::Decode
//   BM_OggDecodeVorbisfile  ov_open_callbacks and ov_read of libvorbisfile over the same memory
//   BM_PcmCopy          the decoded bytes copied once

#include "Audio/Source/Audio/Decoders/COggDecoder.h"

#include "Support/Audio/SoundTools.h"
#include "Support/Environment/TempFolder.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace
{
constexpr int kSeconds = 10;

const std::string& Tone()
{
    static const std::string bytes = [] {
        const MorvaTest::TempFolder folder;
        if (!MorvaTest::Audio::SoxTone(folder.Path("t.wav"), 22050 * kSeconds, 22050, 1, 440).empty() ||
            !MorvaTest::Audio::OggEncode(folder.Path("t.wav"), folder.Path("t.ogg")).empty())
            throw std::runtime_error("sox and oggenc make the benchmark's tone");
        return folder.ReadFile("t.ogg");
    }();
    return bytes;
}

// libvorbisfile's entry points, bound to its own libvorbis (RTLD_DEEPBIND) so that Tremor's names do not stand in.
struct Vorbisfile
{
    struct Memory
    {
        const char* data;
        size_t size;
        size_t at;
    };
    using Read = size_t (*)(void*, size_t, size_t, void*);
    struct Callbacks
    {
        Read read;
        int (*seek)(void*, int64_t, int);
        int (*close)(void*);
        long (*tell)(void*);
    };
    using Open = int (*)(void*, void*, const char*, long, Callbacks);
    using Decode = long (*)(void*, char*, int, int, int, int, int*);
    using Clear = int (*)(void*);

    Vorbisfile()
    {
        handle = dlopen("libvorbisfile.so.3", RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
        if (!handle)
            throw std::runtime_error("libvorbisfile (libvorbis-dev) is the baseline");
        open = reinterpret_cast<Open>(dlsym(handle, "ov_open_callbacks"));
        read = reinterpret_cast<Decode>(dlsym(handle, "ov_read"));
        clear = reinterpret_cast<Clear>(dlsym(handle, "ov_clear"));
    }
    static size_t ReadMemory(void* out, size_t size, size_t count, void* source)
    {
        auto& memory = *static_cast<Memory*>(source);
        const size_t bytes = std::min(size * count, memory.size - memory.at);
        std::memcpy(out, memory.data + memory.at, bytes);
        memory.at += bytes;
        return bytes / size;
    }
    size_t DecodeAll(const std::string& ogg) const
    {
        alignas(16) char file[4096];  // larger than libvorbisfile's OggVorbis_File
        Memory memory{ogg.data(), ogg.size(), 0};
        if (open(&memory, file, nullptr, 0, Callbacks{&ReadMemory, nullptr, nullptr, nullptr}) != 0)
            return 0;
        char buffer[16384];
        size_t total = 0;
        int link = 0;
        for (long got; (got = read(file, buffer, sizeof buffer, 0, 2, 1, &link)) != 0;)
            total += got > 0 ? size_t(got) : 0;
        clear(file);
        return total;
    }

    void* handle = nullptr;
    Open open = nullptr;
    Decode read = nullptr;
    Clear clear = nullptr;
};

void BM_OggDecodeTremor(benchmark::State& state)
{
    const std::string& ogg = Tone();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Audio::COggDecoder::Decode(reinterpret_cast<const uint8_t*>(ogg.data()), uint32_t(ogg.size())));
    state.SetItemsProcessed(state.iterations() * kSeconds);
}
BENCHMARK(BM_OggDecodeTremor)->Unit(benchmark::kMillisecond);

void BM_OggDecodeVorbisfile(benchmark::State& state)
{
    const std::string& ogg = Tone();
    const Vorbisfile vorbisfile;
    for (auto _ : state)
        benchmark::DoNotOptimize(vorbisfile.DecodeAll(ogg));
    state.SetItemsProcessed(state.iterations() * kSeconds);
}
BENCHMARK(BM_OggDecodeVorbisfile)->Unit(benchmark::kMillisecond);

void BM_PcmCopy(benchmark::State& state)
{
    const std::string& ogg = Tone();
    const auto pcm = Audio::COggDecoder::Decode(reinterpret_cast<const uint8_t*>(ogg.data()), uint32_t(ogg.size()));
    std::string copy;
    for (auto _ : state)
    {
        copy.clear();
        for (const auto& buffer : pcm->buffers)
            copy.append(reinterpret_cast<const char*>(buffer.data.get()), buffer.size);
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetItemsProcessed(state.iterations() * kSeconds);
}
BENCHMARK(BM_PcmCopy)->Unit(benchmark::kMillisecond);
}  // namespace
