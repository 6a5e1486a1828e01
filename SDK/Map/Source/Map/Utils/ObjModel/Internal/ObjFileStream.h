#pragma once

#include "Root/Source/String/CFilePath.h"
#include "Root/Source/String/CString.h"

#include <tiny_obj_loader.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Map
{
// The whole file read through the file layer; null, with an Error ("File not found: ", "Could not read file: "),
// when it cannot be opened or read.
std::unique_ptr<std::istringstream> CreateStringStream(const Root::CFilePath& path);

// The parser's reader of the files named after "mtllib", looked up in the model's folder.
class MyMaterialReader : public tinyobj::MaterialReader
{
public:
    // folder: ends with '/'.
    explicit MyMaterialReader(const Root::CString& folder) : m_strFolder(folder) {}

    bool operator()(const std::string& matId, std::vector<tinyobj::material_t>* materials,
                    std::map<std::string, int>* matMap, std::string* warn, std::string* err) override;

private:
    Root::CString m_strFolder;
};
}  // namespace Map
