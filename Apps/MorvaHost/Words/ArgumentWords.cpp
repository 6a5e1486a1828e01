/*
 * Turns option words into bounded numbers and splits the words of a drawing command into its
 * picture and options. The readers of pairs cut the word at its separator and pass the parts on,
 * so the whole-word and range checks sit in ReadNumberWord and ReadCountWord. An output may
 * already be overwritten when a reader returns false, so use it only after true.
 */
#include "MorvaHost/Words/ArgumentWords.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace MorvaHost
{
bool ReadNumberWord(const std::string& word, double low, double high, double& value)
{
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    // strtod stops at the first character it cannot use: "12km" leaves end at the k and is
    // refused. The empty word needs its own test, because there end equals the word's end too. NaN
    // fails the comparisons.
    return !word.empty() && end == word.c_str() + word.size() && value >= low && value <= high;
}

bool ReadCountWord(const std::string& word, int low, int high, int& value)
{
    int read = 0;
    // %n stores how many characters were taken and does not count in sscanf's result. "12.5" reads
    // 12 with 2 of 4 characters taken, so it is refused.
    return std::sscanf(word.c_str(), "%d%n", &value, &read) == 1 && read == static_cast<int>(word.size()) &&
           value >= low && value <= high;
}

bool ReadDegreesWord(const std::string& word, double maxLatitude, double& latitude, double& longitude)
{
    const size_t comma = word.find(',');
    if (comma == std::string::npos)
        return false;
    // With nothing but spaces after the comma this finds no position, and the word is refused.
    const size_t second = word.find_first_not_of(' ', comma + 1);
    return second != std::string::npos && ReadNumberWord(word.substr(0, comma), -maxLatitude, maxLatitude, latitude) &&
           ReadNumberWord(word.substr(second), -180, 180, longitude);
}

bool ReadSizeWord(const std::string& word, int& width, int& height)
{
    const size_t cross = word.find('x');
    // "640x480" splits into 640 and 480; "640x480x2" leaves "480x2", which fails the whole-word
    // check.
    return cross != std::string::npos && ReadCountWord(word.substr(0, cross), 16, 4096, width) &&
           ReadCountWord(word.substr(cross + 1), 16, 4096, height);
}

PictureWords
ReadPictureWords(const std::string& command, const std::vector<std::string>& words,
                 const std::function<size_t(const std::string&)>& valueCount,
                 const std::function<std::string(const std::string&, const std::vector<std::string>&)>& readValues)
{
    PictureWords read;
    if (words.empty() || words[0].empty() || words[0].rfind("--", 0) == 0)
    {
        read.error = "the " + command + " command needs the picture to write";
        return read;
    }
    read.picture = words[0];
    read.used = 1;
    // Stops at the first word that is no option, so used tells the caller where the remaining
    // words start. "OUT.png --size 640x480 folder", with one value for --size, moves used from 1
    // to 3 and stops at the folder.
    while (read.used < words.size() && words[read.used].rfind("--", 0) == 0)
    {
        const std::string& option = words[read.used];
        const size_t count = valueCount(option);
        // The loop condition keeps used below the size, so this subtraction cannot wrap.
        if (words.size() - read.used - 1 < count)
        {
            read.error = option + (count == 1 ? " needs a value" : " needs " + std::to_string(count) + " values");
            return read;
        }
        const auto first = words.begin() + static_cast<std::ptrdiff_t>(read.used + 1);
        read.error = readValues(option, std::vector<std::string>(first, first + static_cast<std::ptrdiff_t>(count)));
        if (!read.error.empty())
            return read;
        read.used += 1 + count;
    }
    return read;
}

bool ReadWholeFile(const std::string& file, std::string& bytes)
{
    // A folder opens as a stream whose first read throws.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return false;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    try
    {
        // Stream buffer iterators skip no whitespace. An empty file gives empty bytes and still
        // counts as read.
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    catch (const std::ios_base::failure&)
    {
        return false;
    }
    return !in.bad();
}
}  // namespace MorvaHost
