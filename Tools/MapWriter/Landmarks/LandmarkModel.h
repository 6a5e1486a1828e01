#pragma once

#include "MapWriter/Bytes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A 3D landmark model, chunk by chunk after 4 lead-in bytes, closed by "E" (the tags and payloads of the reader's
// ModelLoader.h), and the landmark block of a tile:
//
//   i32 N, then N records of 28 bytes: 16 bytes not read, u32 model position, u32 texture position (the model
//   ends there), i32 texture size; every model followed at once by its texture image, positions absolute
//
//   MapWriter::Bytes model = MapWriter::LandmarkModel().Vertices('V', {{0, 0, 0, 0, 0}, ...}).Sequential().End();
namespace MapWriter
{
struct ModelVertex
{
    int16_t x = 0;
    int16_t y = 0;
    uint16_t z = 0;
    uint16_t u = 0;  // a byte for "V" and "W"; none for "v" and "w"
    uint16_t v = 0;
};

class LandmarkModel
{
public:
    // The 4 lead-in bytes, which the reader does not interpret.
    LandmarkModel();

    LandmarkModel& Colour(uint32_t colour);
    LandmarkModel& Scale(float scale);
    LandmarkModel& Flags(uint32_t flags);
    LandmarkModel& Name(const std::string& name);
    LandmarkModel& Hover(int32_t longitude, int32_t latitude);
    // tag "V", "W", "U", "v" or "w"; the shades follow for "W" and "w".
    LandmarkModel& Vertices(char tag, const std::vector<ModelVertex>& vertices, const std::vector<uint8_t>& shades = {});
    LandmarkModel& Indices16(const std::vector<uint16_t>& indices);
    LandmarkModel& Indices8(const std::vector<uint8_t>& indices);
    LandmarkModel& Sequential();
    LandmarkModel& Raw(const Bytes& bytes);
    // The model bytes, "E" appended.
    Bytes End() const;

private:
    Bytes m_bytes;
};

struct LandmarkEntry
{
    Bytes model;
    Bytes texture;
    std::optional<int32_t> textureSize;  // written instead of the texture's size
};

// The block as written at position in its file.
Bytes EncodeLandmarkBlock(uint32_t position, const std::vector<LandmarkEntry>& entries);
}  // namespace MapWriter
