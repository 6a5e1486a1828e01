/*
 * Keeps one landmark's mesh, hover position, encoded image and id together as members that the
 * constructor fills, and hands them out through getters that return references instead of copies.
 */
#pragma once

#include "MapReader/Source/MapReader/Landmarks/ILandMark.h"

namespace MapReader
{
// The references from the getters point into this object, so a caller must keep the landmark alive
// for as long as it uses them. No method changes a member after construction.
class CLandMark : public ILandMark
{
public:
    // modelOffset: the position of the model in the landmark file, which names the landmark with the map's code.
    CLandMark(std::vector<Library::Point3>&& vertices, std::vector<Library::Point2>&& texCoords,
              std::vector<uint16_t>&& indices, const Library::LONGPOSITION& hover, TextureImage&& image,
              const Library::CIso& iso, int32_t modelOffset);

    const std::vector<Library::Point3>& GetVertices() const override { return m_vertices; }
    const std::vector<Library::Point2>& GetTexCoords() const override { return m_texCoords; }
    const std::vector<uint16_t>& GetIndices() const override { return m_indices; }
    const Library::LONGPOSITION& GetHover() const override { return m_hover; }
    const TextureImage& GetTextureImage() const override { return m_image; }
    const CObjectId& GetId() const override { return m_id; }

private:
    std::vector<Library::Point3> m_vertices;
    std::vector<Library::Point2> m_texCoords;
    std::vector<uint16_t> m_indices;
    Library::LONGPOSITION m_hover;
    TextureImage m_image;
    CObjectId m_id;
};
}  // namespace MapReader
