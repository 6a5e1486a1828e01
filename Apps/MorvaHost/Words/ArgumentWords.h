#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// How the host's commands read the values of their options: each value is the whole word, within bounds.
//
//   int width = 0, height = 0;
//   if (!MorvaHost::ReadSizeWord("640x480", width, height)) ...
namespace MorvaHost
{
// A number, fractions allowed.
bool ReadNumberWord(const std::string& word, double low, double high, double& value);
// A whole number of digits.
bool ReadCountWord(const std::string& word, int low, int high, int& value);
// "LAT, LON" in degrees, the space after the comma optional; the latitude within ±maxLatitude.
bool ReadDegreesWord(const std::string& word, double maxLatitude, double& latitude, double& longitude);
// WIDTHxHEIGHT, each 16 to 4096.
bool ReadSizeWord(const std::string& word, int& width, int& height);
// The file's bytes as they are; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& file, std::string& bytes);

// The words of a drawing command: the picture first, then its options, each "--NAME" with as many words after it as
// its values as valueCount gives (1 for most, 0 for a flag); readValues reads them and gives why it cannot (empty
// when it can). The words taken, and the first refusal (without the usage) when there is one.
struct PictureWords
{
    std::string picture;
    size_t used = 0;
    std::string error;
};
PictureWords
ReadPictureWords(const std::string& command, const std::vector<std::string>& words,
                 const std::function<size_t(const std::string&)>& valueCount,
                 const std::function<std::string(const std::string&, const std::vector<std::string>&)>& readValues);
}  // namespace MorvaHost
