#include "BenchmarkGraphics.h"

#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Resources/CImage.h"
#include "Renderer/Source/3D/Resources/CMegaVertexBuffers.h"
#include "Renderer/Source/3D/Resources/CVertexStream.h"
#include "Renderer/Source/3D/Resources/dds/DXTDecompress.h"

#include <benchmark/benchmark.h>
#include <squish.h>

#include <cstring>
#include <map>
#include <random>
#include <vector>

// The renderer's software parts beside their baselines: a frame's state changes through the state front (GL calls
// counted per frame) against the floor of issuing only the states that change; DXT decoding against libsquish;
// 16-bit pixel conversion against a copy of the same bytes; mega-buffer blocks against a best-fit std::multimap of
// free sizes.
namespace
{
using Library::C3DTypes;
using Renderer::CRenderer;

struct TStateChange
{
    int id;
    bool value;
};

// A frame of 64 draws as layers set them: depth test, blending, culling and depth writes per draw, most of them
// as the previous draw left them.
std::vector<TStateChange> FrameStates()
{
    std::mt19937 random(29);
    std::vector<TStateChange> states;
    for (int draw = 0; draw < 64; ++draw)
        for (int id : {Renderer::RsDepthTest, Renderer::RsBlend, Renderer::RsCullFace, Renderer::RsDepthWrite})
            states.push_back({id, random() % 8 == 0 ? draw % 2 == 0 : id != Renderer::RsBlend});
    return states;
}

uint64_t g_nCalls = 0;
void GL_APIENTRY CountEnable(GLenum)
{
    ++g_nCalls;
}
void GL_APIENTRY CountMask(GLboolean)
{
    ++g_nCalls;
}

// The GL entries replaced by counters, so that the timing is the front's own work.
struct CCountedEntries
{
    CCountedEntries() : m_Saved(CLowGL::ms_Functions)
    {
        CLowGL::ms_Functions.glEnable = &CountEnable;
        CLowGL::ms_Functions.glDisable = &CountEnable;
        CLowGL::ms_Functions.glDepthMask = &CountMask;
    }
    ~CCountedEntries() { CLowGL::ms_Functions = m_Saved; }
    PAL::Graphics::TGLFunctions m_Saved;
};

void BM_FrameStatesThroughTheFront(benchmark::State& state)
{
    const BenchmarkGraphics graphics;
    graphics.OnEngine(
        [&]
        {
            CRenderer& renderer = *CRenderer::ms_pRenderer;
            const std::vector<TStateChange> frame = FrameStates();
            CCountedEntries counted;
            g_nCalls = 0;
            for (auto _ : state)
                for (const TStateChange& change : frame)
                    renderer.SetState(change.id, change.value);
        });
    state.counters["GL calls/frame"] = benchmark::Counter(static_cast<double>(g_nCalls) / state.iterations());
}
BENCHMARK(BM_FrameStatesThroughTheFront);

// The floor: the same frame with the changes known in advance, only they issued.
void BM_FrameStatesChangedOnly(benchmark::State& state)
{
    const std::vector<TStateChange> frame = FrameStates();
    // Changes against the state the frame before left, as in the steady state of the front.
    std::vector<TStateChange> changes;
    std::map<int, bool> last;
    for (const TStateChange& change : frame)
        last[change.id] = change.value;
    for (const TStateChange& change : frame)
    {
        const auto found = last.find(change.id);
        if (found == last.end() || found->second != change.value)
            changes.push_back(change);
        last[change.id] = change.value;
    }
    const BenchmarkGraphics graphics;
    graphics.OnEngine(
        [&]
        {
            CCountedEntries counted;
            g_nCalls = 0;
            for (auto _ : state)
                for (const TStateChange& change : changes)
                {
                    if (change.id == Renderer::RsDepthWrite)
                        CLowGL::glDepthMask(change.value ? GL_TRUE : GL_FALSE);
                    else if (change.value)
                        CLowGL::glEnable(GL_DEPTH_TEST);
                    else
                        CLowGL::glDisable(GL_DEPTH_TEST);
                }
        });
    state.counters["GL calls/frame"] = benchmark::Counter(static_cast<double>(g_nCalls) / state.iterations());
}
BENCHMARK(BM_FrameStatesChangedOnly);

std::vector<uint8_t> RandomBlocks(int type, int side)
{
    std::mt19937 random(64);
    std::vector<uint8_t> blocks(static_cast<size_t>(side / 4) * (side / 4) * (type == 1 ? 8 : 16));
    for (uint8_t& byte : blocks)
        byte = static_cast<uint8_t>(random());
    return blocks;
}

void BM_DxtDecode(benchmark::State& state)
{
    const int type = static_cast<int>(state.range(0));
    const std::vector<uint8_t> blocks = RandomBlocks(type, 256);
    std::vector<uint8_t> out(Library::DXTGetDecompressedSize(type, 256, 256, 1));
    for (auto _ : state)
    {
        Library::DXTDecompress(type, blocks.data(), blocks.size(), 256, 256, 1, out.data(),
                               [](int, uint32_t, uint32_t, uint32_t) {});
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 256 * 256 * 4);
}
BENCHMARK(BM_DxtDecode)->Arg(1)->Arg(3);

void BM_DxtDecodeLibsquish(benchmark::State& state)
{
    const int type = static_cast<int>(state.range(0));
    const std::vector<uint8_t> blocks = RandomBlocks(type, 256);
    std::vector<uint8_t> out(256 * 256 * 4);
    for (auto _ : state)
    {
        squish::DecompressImage(out.data(), 256, 256, blocks.data(), type == 1 ? squish::kDxt1 : squish::kDxt5);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 256 * 256 * 4);
}
BENCHMARK(BM_DxtDecodeLibsquish)->Arg(1)->Arg(3);

void BM_ConvertTo4444(benchmark::State& state)
{
    std::vector<uint8_t> pixels(256 * 256 * 4, 0x7F);
    Library::CImage source;
    source.Create(C3DTypes::PfRGBA8888, 256, 256, pixels.data(), 1, true);
    for (auto _ : state)
    {
        state.PauseTiming();
        Library::CImage image = source.Copy();
        state.ResumeTiming();
        image.Convert(C3DTypes::PfRGBA4444);
        benchmark::DoNotOptimize(image.GetData());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 256 * 256 * 4);
}
BENCHMARK(BM_ConvertTo4444);

// The baseline: the same bytes copied.
void BM_CopyPixels(benchmark::State& state)
{
    std::vector<uint8_t> pixels(256 * 256 * 4, 0x7F);
    std::vector<uint8_t> copy(pixels.size());
    for (auto _ : state)
    {
        std::memcpy(copy.data(), pixels.data(), pixels.size());
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 256 * 256 * 4);
}
BENCHMARK(BM_CopyPixels);

// Allocation sizes as tiles' streams have them; each round frees every other block, then all.
std::vector<uint32_t> BlockSizes()
{
    std::mt19937 random(107);
    std::vector<uint32_t> sizes(512);
    for (uint32_t& size : sizes)
        size = 64 + 4 * (random() % 1024);
    return sizes;
}

void BM_MegaBufferBlocks(benchmark::State& state)
{
    const std::vector<uint32_t> sizes = BlockSizes();
    std::vector<Renderer::TVBBlock> blocks(sizes.size());
    const BenchmarkGraphics graphics;
    graphics.OnEngine(
        [&]
        {
            for (auto _ : state)
            {
                for (size_t i = 0; i < sizes.size(); ++i)
                    blocks[i] = Renderer::MegaVertices.Alloc(sizes[i]);
                for (size_t i = 0; i < sizes.size(); i += 2)
                    Renderer::MegaVertices.Free(blocks[i]);
                for (size_t i = 0; i < sizes.size(); i += 2)
                    blocks[i] = Renderer::MegaVertices.Alloc(sizes[i] / 2);
                for (Renderer::TVBBlock& block : blocks)
                    Renderer::MegaVertices.Free(block);
            }
        });
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(sizes.size()) * 3);
}
BENCHMARK(BM_MegaBufferBlocks);

// The baseline: best fit over a std::multimap of free sizes, without segments, merging or GPU buffers.
void BM_BestFitMultimap(benchmark::State& state)
{
    const std::vector<uint32_t> sizes = BlockSizes();
    for (auto _ : state)
    {
        std::multimap<uint32_t, uint32_t> free{{131072u * 64, 0u}};
        std::vector<std::pair<uint32_t, uint32_t>> taken(sizes.size());
        auto alloc = [&free](uint32_t size) {
            const auto best = free.lower_bound(size);
            const std::pair<uint32_t, uint32_t> block{best->second, size};
            if (best->first > size)
                free.emplace(best->first - size, best->second + size);
            free.erase(best);
            return block;
        };
        for (size_t i = 0; i < sizes.size(); ++i)
            taken[i] = alloc(sizes[i]);
        for (size_t i = 0; i < sizes.size(); i += 2)
            free.emplace(taken[i].second, taken[i].first);
        for (size_t i = 0; i < sizes.size(); i += 2)
            taken[i] = alloc(sizes[i] / 2);
        benchmark::DoNotOptimize(free.size());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(sizes.size()) * 3);
}
BENCHMARK(BM_BestFitMultimap);
}  // namespace
