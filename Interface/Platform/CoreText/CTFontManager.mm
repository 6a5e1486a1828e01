#import "CoreText/CTFontManager.h"

#import <Foundation/NSDictionary.h>
#import <Foundation/NSString.h>

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>

#include <unistd.h>

NSString* const kCTFontManagerErrorDomain = @"com.apple.CoreText.CTFontManagerErrorDomain";

namespace
{
// The copies of the registered fonts' files, removed with the process.
class RegisteredFonts
{
public:
    ~RegisteredFonts()
    {
        std::error_code ignored;
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder, ignored);
        // fontconfig holds the fonts added until it is finished; left at the exit, a leak check reports them.
        FcFini();
    }

    // Empty when registered, else the reason and its code.
    std::string Register(CGFontRef font, NSInteger& code)
    {
        std::lock_guard lock(m_mutex);
        const std::string& name = CGFontGetPostScriptNameText(font);
        code = kCTFontManagerErrorAlreadyRegistered;
        if (m_names.count(name) != 0)
            return "the font " + name + " is registered already";
        code = kCTFontManagerErrorInvalidFontData;
        std::error_code failed;
        if (m_folder.empty())
        {
            m_folder = std::filesystem::temp_directory_path(failed) / ("morva-fonts-" + std::to_string(getpid()));
            std::filesystem::create_directories(m_folder, failed);
        }
        const std::filesystem::path file = m_folder / (std::to_string(m_names.size()) + ".font");
        const std::vector<std::uint8_t>& bytes = CGFontGetFileBytes(font);
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        if (failed || !std::filesystem::exists(file, failed) || std::filesystem::file_size(file, failed) != bytes.size())
            return "the font " + name + " cannot be kept in " + m_folder.string();
        if (!FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(file.c_str())))
            return "fontconfig does not read the font " + name;
        m_names.insert(name);
        return {};
    }

private:
    std::mutex m_mutex;
    std::filesystem::path m_folder;
    std::set<std::string> m_names;
};

RegisteredFonts& Registered()
{
    static RegisteredFonts fonts;
    return fonts;
}
}  // namespace

bool CTFontManagerRegisterGraphicsFont(CGFontRef font, CFErrorRef* error)
{
    NSInteger code = kCTFontManagerErrorInvalidFontData;
    const std::string refused = font != nullptr ? Registered().Register(font, code) : "no font";
    if (refused.empty())
        return true;
    if (error != nullptr)
    {
        NSDictionary* reason =
            [NSDictionary dictionaryWithObject:[NSString stringWithUTF8String:refused.c_str()]
                                        forKey:NSLocalizedDescriptionKey];
        *error = [[NSError alloc] initWithDomain:kCTFontManagerErrorDomain code:code userInfo:reason];
    }
    return false;
}
