/*
 * Builds a landmark from an already decoded model: the mesh arrays and the image are moved in, the
 * hover position is copied, and the id is made from the map's code and the model's file position.
 */
#include "MapReader/Source/MapReader/Landmarks/LandMark.h"

#include "MapReader/Source/MapReader/MapObjects/LandmarkObjectImpl.h"

#include <utility>

namespace MapReader
{
CLandMark::CLandMark(std::vector<Library::Point3>&& vertices, std::vector<Library::Point2>&& texCoords,
                     std::vector<uint16_t>&& indices, const Library::LONGPOSITION& hover, TextureImage&& image,
                     const Library::CIso& iso, int32_t modelOffset)
    : m_vertices(std::move(vertices)),
      m_texCoords(std::move(texCoords)),
      m_indices(std::move(indices)),
      m_hover(hover),
      m_image(std::move(image)),
      m_id(CLandMarkIdImpl::Create(iso, modelOffset))
{
}
}  // namespace MapReader
