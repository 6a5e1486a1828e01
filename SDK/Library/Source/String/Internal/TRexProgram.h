#pragma once

#include "Library/Source/String/TRex.h"

#include <vector>

namespace Library
{
// Node types of operators, right above the Unicode range; a character node has its code point as type.
enum ETRexOperator : int32_t
{
    OpGreedy = 0x110000,     // left: repeated node, right: (min << 16) + max, max 0xFFFF unbounded
    OpOr = 0x110001,         // left, right: first nodes of the two branches
    OpExpr = 0x110002,       // capturing group; left: body, right: capture index
    OpNoCapExpr = 0x110003,  // left: body
    OpDot = 0x110004,
    OpClass = 0x110005,   // left: first member
    OpCClass = 0x110006,  // left: the escape letter
    OpNClass = 0x110007,  // left: first member
    OpRange = 0x110008,   // left, right: first and last character
    OpEol = 0x11000A,
    OpBol = 0x11000B,
    OpWordBoundary = 0x11000C,  // left: 'b' or 'B'
};

constexpr int32_t kTRexUnbounded = 0xFFFF;

// A compiled pattern and the state of the match in progress.
struct TRex
{
    const char32_t* pEol = nullptr;
    const char32_t* pBol = nullptr;
    int32_t nFirst = -1;
    std::vector<tagTRexNode> arrNodes;
    int32_t nSubExpr = 0;
    std::vector<TRexMatch> arrMatches;
    int32_t nCurrSubExp = 0;
    // Guards of one search: steps left, current recursion depth, and whether a guard gave up.
    int64_t nStepsLeft = 0;
    int32_t nDepth = 0;
    bool bGaveUp = false;
};
}  // namespace Library
