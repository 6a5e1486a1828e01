/*
 * Loads a whole file into memory as a string stream, for the model itself and, through the
 * parser's callback, for the material files it names.
 */
#include "Map/Source/Map/Utils/ObjModel/Internal/ObjFileStream.h"

#include "Library/Source/File/CFile.h"

#include "Root/Source/Log/Log.h"

namespace Map
{
std::unique_ptr<std::istringstream> CreateStringStream(const Root::CFilePath& path)
{
    Library::CFile file;
    if (!file.Open(path, Library::CFile::EAccessMode::Read).IsSuccess())
    {
        MORVA_LOG(Error) << "File not found: " << path.GetBuffer();
        return nullptr;
    }
    std::string content(file.GetLength(), '\0');
    unsigned int read = 0;
    // An empty file skips the read and gives an empty stream, not null. A read that ends short of
    // the file's length counts as failed.
    if (!content.empty() && (!file.Read(content.data(), static_cast<unsigned int>(content.size()), &read).IsSuccess() ||
                             read != content.size()))
    {
        MORVA_LOG(Error) << "Could not read file: " << path.GetBuffer();
        return nullptr;
    }
    return std::make_unique<std::istringstream>(std::move(content));
}

bool MyMaterialReader::operator()(const std::string& matId, std::vector<tinyobj::material_t>* materials,
                                  std::map<std::string, int>* matMap, std::string* warn, std::string* err)
{
    // Folder and name are joined as they are: "res/models/" and "car.mtl" give
    // "res/models/car.mtl".
    const std::unique_ptr<std::istringstream> stream =
        CreateStringStream(Root::CFilePath(m_strFolder + Root::CString(matId.c_str())));
    if (stream == nullptr)
        return false;
    // Parse problems reach the caller only through warn and err; the result is true once the file
    // could be read.
    tinyobj::LoadMtl(matMap, materials, stream.get(), warn, err);
    return true;
}
}  // namespace Map
