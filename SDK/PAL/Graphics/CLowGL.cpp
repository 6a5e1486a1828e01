/*
 * Gives the frame counter its one definition, starting at zero.
 */
#include "PAL/Graphics/CLowGL.h"

uint32_t CLowGL::m_dwCurrentFrame = 0;
