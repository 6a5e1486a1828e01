#pragma once

#include "MapBuilder/Verify/Verification.h"

namespace MapBuilder
{
// The signposts of each road that has them, read back through the road's GetSigns in record order: the roads they
// point to, their lines with kind and text, their colours from the sign file's palette, and the road's sign flag.
void CheckSigns(Verification& verification);
}  // namespace MapBuilder
