#pragma once

#include "Support/Pictures/Picture.h"

#include <string>

namespace MorvaTest
{
// Pillow, the Python imaging library (Debian's python3-pil), as an independent image reader and writer: runs a
// script of /usr/bin/python3 with "from PIL import Image" before it, and the arguments after it (paths without
// quotes). Returns a failure text, empty on success: a missing Python or Pillow is a failure, never a skip.
std::string RunPillow(const std::string& script, const std::string& arguments);
// The file as Pillow decodes it, converted to RGBA, top row first.
std::string DecodeWithPillow(const std::string& file, CPicture& picture);
}  // namespace MorvaTest
