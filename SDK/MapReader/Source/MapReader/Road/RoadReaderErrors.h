#pragma once

#include <exception>

namespace MapReader::RoadReader
{
// The road tile's rectangle holds no records of its element type.
class empty_record : public std::exception
{
public:
    const char* what() const noexcept override { return "empty_record"; }
};

// A file the road records need is missing: the level file, or the level-0 routing graph of a map without united
// rectangles.
class no_data_file : public std::exception
{
public:
    const char* what() const noexcept override { return "no_data_file"; }
};

// A road id whose offset lies at or past the end of its level file.
class invalid_offset : public std::exception
{
public:
    const char* what() const noexcept override { return "invalid_offset"; }
};
}  // namespace MapReader::RoadReader
