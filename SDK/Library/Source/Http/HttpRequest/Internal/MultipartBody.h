#pragma once

#include "Library/Source/Http/HttpRequest/CHttpContentDisposition.h"

#include <cstdint>
#include <vector>

namespace Library::Internal
{
// The multipart form body: each plain field, then the one file part holding the content, then the closing
// boundary, all with CHttpContent::ms_strBoundary.
std::vector<uint8_t> BuildMultipartBody(const CHttpContentDisposition& disposition,
                                        const std::vector<uint8_t>& content);
}  // namespace Library::Internal
