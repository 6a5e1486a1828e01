// Seeds of the developer GUI's font file: small subsets of the font it ships, made by HarfBuzz's subsetter with only
// the tables its rasteriser reads, so that the fuzzer starts from fonts the font check takes and Dear ImGui builds.
#include "Fuzz/Seeds/SeedFolder.h"
#include "Support/Environment/BuildPaths.h"

#include <hb-subset.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace MorvaFuzz
{
namespace
{
template <typename T, void (*destroy)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(destroy), destroy>>;

// The characters' glyphs (and the glyphs they are made of) of the font, unhinted, in its needed tables alone.
MorvaTest::Bytes Subset(const std::filesystem::path& font, std::u32string_view characters)
{
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file_or_fail(font.c_str()));
    const Owned<hb_subset_input_t, hb_subset_input_destroy> input(hb_subset_input_create_or_fail());
    if (!blob || !input)
        throw std::runtime_error("cannot read " + font.string() + " to subset it");
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    for (const char32_t character : characters)
        hb_set_add(hb_subset_input_unicode_set(input.get()), character);
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NO_HINTING);
    constexpr std::array<std::string_view, 7> kNeeded = {"cmap", "glyf", "head", "hhea", "hmtx", "loca", "maxp"};
    std::array<hb_tag_t, 64> tags{};
    unsigned int count = tags.size();
    hb_face_get_table_tags(face.get(), 0, &count, tags.data());
    for (unsigned int i = 0; i < count; ++i)
    {
        std::array<char, 4> tag{};
        hb_tag_to_string(tags[i], tag.data());
        if (std::find(kNeeded.begin(), kNeeded.end(), std::string_view(tag.data(), tag.size())) == kNeeded.end())
            hb_set_add(hb_subset_input_set(input.get(), HB_SUBSET_SETS_DROP_TABLE_TAG), tags[i]);
    }
    const Owned<hb_face_t, hb_face_destroy> subset(hb_subset_or_fail(face.get(), input.get()));
    const Owned<hb_blob_t, hb_blob_destroy> bytes(subset ? hb_face_reference_blob(subset.get()) : nullptr);
    if (!bytes)
        throw std::runtime_error("cannot subset " + font.string());
    unsigned int length = 0;
    const char* data = hb_blob_get_data(bytes.get(), &length);
    return MorvaTest::Bytes(data, data + length);
}
}  // namespace

void WriteFontSeeds(const CSeedFolder& seeds)
{
    const std::filesystem::path font = MorvaTest::FontsFolder() / "regular.ttf";
    seeds.Add("TrueTypeFontFuzzer", "letters", Subset(font, U" Aao"));
    // Composites: an accent placed by a word offset, and fraction parts by byte offsets.
    seeds.Add("TrueTypeFontFuzzer", "composites", Subset(font, U"Á¼é"));
}
}  // namespace MorvaFuzz
