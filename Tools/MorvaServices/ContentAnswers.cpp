/*
 * Answers a content client's requests from a read-only catalogue, one handler for each path. The
 * POST handlers parse the form, refuse a request that lacks their fields, then wrap a cJSON tree
 * in a common envelope; file requests return bytes instead, whole or from an offset. The handlers
 * keep no state between requests: an install or a confirmation changes nothing here. A raw cJSON
 * pointer is owned by whoever holds it until it is added to a parent, so an early return must
 * delete what is not yet attached.
 */
#include "MorvaServices/ContentAnswers.h"

#include <cjson/cJSON.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

namespace MorvaServices
{
namespace
{
using JsonPtr = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;
using Fields = std::map<std::string, std::string>;

constexpr const char* kFormType = "application/x-www-form-urlencoded";

ServedAnswer Refusal(int status, const std::string& why)
{
    return {status, "text/plain", why + "\n"};
}

std::string Decoded(std::string_view text)
{
    const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i)
    {
        // An escape counts with two hex digits after it: "%41" becomes "A", while a cut "%4" or a
        // "%zz" is kept as it stands. The digit test also keeps std::stoi from throwing.
        if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) && hex(text[i + 2]))
        {
            decoded += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        }
        else
            decoded += text[i] == '+' ? ' ' : text[i];
    }
    return decoded;
}

// The fields of a form-encoded POST; none when the request is no such POST.
std::optional<Fields> FormFields(const ServedRequest& request)
{
    // The type is compared as a prefix, so a parameter such as "; charset=utf-8" after it is
    // accepted.
    if (request.method != "POST" || request.contentType.rfind(kFormType, 0) != 0)
        return std::nullopt;
    Fields fields;
    // The client's report of the installed files begins with "?", as a query would.
    std::istringstream body(request.body.starts_with('?') ? request.body.substr(1) : request.body);
    // The body is split before anything is decoded, so an escaped "%26" or "%3D" inside a value
    // cannot end it early. A part without "=" is skipped, and a repeated name keeps its last
    // value.
    for (std::string pair; std::getline(body, pair, '&');)
    {
        const size_t equals = pair.find('=');
        if (equals != std::string::npos)
            fields[Decoded(std::string_view(pair).substr(0, equals))] = Decoded(std::string_view(pair).substr(equals + 1));
    }
    return fields;
}

std::vector<std::string> CommaSeparated(const std::string& text)
{
    // Empty items are dropped: "a,,b," gives "a" and "b", and "," gives none.
    std::vector<std::string> items;
    std::istringstream stream(text);
    for (std::string item; std::getline(stream, item, ',');)
    {
        if (!item.empty())
            items.push_back(item);
    }
    return items;
}

std::string Hex(uint32_t crc)
{
    // The text takes 10 characters and the terminator: 0x1f becomes "0x0000001f". The "crc" fields
    // and the ETag share this form.
    char text[16];
    std::snprintf(text, sizeof(text), "0x%08x", crc);
    return text;
}

// Takes ownership of data: once attached to the reply, it is freed with it when the function
// returns.
ServedAnswer Envelope(cJSON* data)
{
    const JsonPtr reply(cJSON_CreateObject(), &cJSON_Delete);
    cJSON_AddNumberToObject(reply.get(), "result", 0);
    cJSON_AddItemToObject(reply.get(), "data", data);
    char* printed = cJSON_PrintUnformatted(reply.get());
    ServedAnswer answer{200, "application/json", printed};
    cJSON_free(printed);
    return answer;
}

// {"path", "size", "crc"}, and "urls" when a host is given.
cJSON* FileJson(const ContentFile& file, const std::string& host)
{
    cJSON* entry = cJSON_CreateObject();
    cJSON_AddStringToObject(entry, "path", file.path.c_str());
    cJSON_AddNumberToObject(entry, "size", static_cast<double>(file.size));
    cJSON_AddStringToObject(entry, "crc", Hex(file.crc).c_str());
    if (!host.empty())
    {
        cJSON* urls = cJSON_AddArrayToObject(entry, "urls");
        cJSON_AddItemToArray(urls, cJSON_CreateString(("http://" + host + "/files/" + file.path).c_str()));
    }
    return entry;
}

cJSON* PackageJson(const ContentPackage& package)
{
    cJSON* element = cJSON_CreateObject();
    if (!package.regions.empty())
        cJSON_AddStringToObject(element, "type", "componentGroup");
    cJSON_AddStringToObject(element, "id", package.id.c_str());
    cJSON_AddStringToObject(element, "title", package.title.c_str());
    // A country ends here with its regions nested through this same function; its own "files" are
    // left out, as the regions carry them.
    if (!package.regions.empty())
    {
        cJSON* regions = cJSON_AddArrayToObject(element, "data");
        for (const ContentPackage& region : package.regions)
            cJSON_AddItemToArray(regions, PackageJson(region));
        return element;
    }
    cJSON_AddStringToObject(element, "region", package.map.c_str());
    cJSON_AddNumberToObject(element, "required", package.required ? 1 : 0);
    cJSON* files = cJSON_AddArrayToObject(element, "files");
    for (const ContentFile& file : package.files)
        cJSON_AddItemToArray(files, FileJson(file, {}));
    return element;
}

cJSON* VoiceJson(const ContentPackage& voice)
{
    cJSON* element = cJSON_CreateObject();
    cJSON_AddStringToObject(element, "id", voice.id.c_str());
    cJSON_AddStringToObject(element, "title", voice.title.c_str());
    if (!voice.gender.empty())
        cJSON_AddStringToObject(element, "gender", voice.gender.c_str());
    cJSON* language = cJSON_AddObjectToObject(cJSON_AddObjectToObject(element, "attributes"), "langCode");
    cJSON_AddStringToObject(language, "value", voice.language.c_str());
    cJSON* files = cJSON_AddArrayToObject(element, "files");
    for (const ContentFile& file : voice.files)
        cJSON_AddItemToArray(files, FileJson(file, {}));
    return element;
}

ServedAnswer List(const ContentCatalogue& catalogue, const ServedRequest& request)
{
    const std::optional<Fields> fields = FormFields(request);
    if (!fields || !fields->contains("id"))
        return Refusal(400, "the list request is no form-encoded POST naming the list's \"id\"");
    const std::string& id = fields->at("id");
    // Without "flat", or with another value than "1", the client gets the groups; "recursive" is
    // not read.
    const bool flat = fields->contains("flat") && fields->at("flat") == "1";
    cJSON* list = cJSON_CreateArray();
    std::vector<const ContentPackage*> packages;
    if (id == kMapGroupsListId && !flat)
    {
        for (const ContentGroup& group : catalogue.Groups())
        {
            cJSON* element = cJSON_CreateObject();
            cJSON_AddStringToObject(element, "id", group.id.c_str());
            cJSON_AddStringToObject(element, "title", group.title.c_str());
            cJSON_AddItemToArray(list, element);
        }
    }
    else if (id == kMapGroupsListId)
        packages = catalogue.AllPackages();
    else if (id == kVoicesListId)
    {
        for (const ContentPackage& voice : catalogue.Voices())
            cJSON_AddItemToArray(list, VoiceJson(voice));
    }
    else if (!catalogue.GroupPackages(id, packages))
    {
        // The list has no parent yet, so it would leak if it were not deleted here.
        cJSON_Delete(list);
        return Refusal(404, "the catalogue has no list \"" + id + "\"");
    }
    for (const ContentPackage* package : packages)
        cJSON_AddItemToArray(list, PackageJson(*package));
    cJSON* data = cJSON_CreateObject();
    cJSON_AddItemToObject(data, "list", list);
    return Envelope(data);
}

ServedAnswer Install(const ContentCatalogue& catalogue, const ServedRequest& request)
{
    const std::optional<Fields> fields = FormFields(request);
    const bool add = fields && fields->contains("add");
    // Equal answers mean that both names are present or neither is: true == true and false ==
    // false are refused, so exactly one remains.
    if (!fields || add == fields->contains("rem"))
        return Refusal(400, "the install request is no form-encoded POST naming \"add\" or \"rem\"");
    const std::vector<std::string> ids = CommaSeparated(fields->at(add ? "add" : "rem"));
    if (ids.empty())
        return Refusal(400, "the install request names no package");
    // Needed for "add", whose file addresses are built on it; a "rem" answer holds no addresses.
    const std::string host = request.Header("Host");
    if (add && host.empty())
        return Refusal(400, "the install request has no \"Host\"");
    cJSON* entries = cJSON_CreateArray();
    for (const std::string& id : ids)
    {
        const ContentPackage* package = catalogue.Package(id);
        if (package == nullptr)
        {
            // One unknown id fails the whole request, and the entries built so far are freed.
            cJSON_Delete(entries);
            return Refusal(404, "the catalogue has no package \"" + id + "\"");
        }
        cJSON* entry = cJSON_CreateObject();
        cJSON_AddStringToObject(entry, "id", id.c_str());
        cJSON* files = cJSON_AddArrayToObject(entry, "files");
        cJSON* deleted = add ? nullptr : cJSON_AddArrayToObject(entry, "delete");
        // For a country package->files holds the files of all its regions, so naming the country
        // installs or removes them together.
        for (const ContentFile& file : package->files)
        {
            if (add)
                cJSON_AddItemToArray(files, FileJson(file, host));
            else
            {
                cJSON* path = cJSON_CreateObject();
                cJSON_AddStringToObject(path, "path", file.path.c_str());
                cJSON_AddItemToArray(deleted, path);
            }
        }
        cJSON_AddItemToArray(entries, entry);
    }
    cJSON* data = cJSON_CreateObject();
    cJSON_AddItemToObject(data, "data", entries);
    return Envelope(data);
}

// Checks that the field is present and ignores its value; nothing is recorded.
ServedAnswer Confirmation(const ServedRequest& request, const char* field)
{
    const std::optional<Fields> fields = FormFields(request);
    if (!fields || !fields->contains(field))
        return Refusal(400, std::string("the confirmation is no form-encoded POST naming \"") + field + "\"");
    return Envelope(cJSON_CreateObject());
}

// "bytes=FIRST-": FIRST; none for any other range.
std::optional<uint64_t> RangeStart(const std::string& range)
{
    constexpr std::string_view prefix = "bytes=";
    // An empty header fails the prefix test first, so back() is not called on an empty string. The
    // size test refuses "bytes=-", which has no digits.
    if (range.rfind(prefix, 0) != 0 || range.back() != '-' || range.size() == prefix.size() + 1)
        return std::nullopt;
    const std::string digits = range.substr(prefix.size(), range.size() - prefix.size() - 1);
    // A number of up to 18 digits fits in 64 bits, so std::stoull cannot overflow. From
    // "bytes=100-", 10 characters long, 10 - 6 - 1 = 3 digits are left.
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 18)
        return std::nullopt;
    return std::stoull(digits);
}

ServedAnswer FileAnswer(const ContentCatalogue& catalogue, const ServedRequest& request)
{
    constexpr std::string_view prefix = "/files/";
    // The rest of the path is a key into the catalogue's index, not a path on disk, so a name
    // outside the index gets a 404.
    const ContentFile* file =
        request.path.rfind(prefix, 0) == 0 ? catalogue.File(request.path.substr(prefix.size())) : nullptr;
    if (file == nullptr)
        return Refusal(404, "no package has the file \"" + request.path + "\"");
    if (request.method == "POST")
        return Refusal(400, "files are fetched with GET");
    std::ifstream stream(file->source, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    const std::string etag = "\"" + Hex(file->crc) + "\"";
    ServedAnswer answer{200, "application/octet-stream", std::move(bytes), {{"ETag", etag}, {"Accept-Ranges", "bytes"}}};
    const std::string ifRange = request.Header("If-Range");
    const std::optional<uint64_t> first = RangeStart(request.Header("Range"));
    // A missing or unsupported range yields the whole file with 200, and so does an "If-Range"
    // that names another ETag, since the part the client holds belongs to other content.
    if (!first || (!ifRange.empty() && ifRange != etag))
        return answer;
    const uint64_t size = answer.body.size();
    // This also catches an empty file, so size - 1 below cannot wrap around.
    if (*first >= size)
        return {416, "text/plain", "", {{"Content-Range", "bytes */" + std::to_string(size)}}};
    answer.status = 206;
    // For 100 bytes and a first of 40, 60 bytes stay and the header reads "bytes 40-99/100".
    answer.body.erase(0, *first);
    answer.headers.emplace_back("Content-Range", "bytes " + std::to_string(*first) + "-" + std::to_string(size - 1) +
                                                     "/" + std::to_string(size));
    return answer;
}
}  // namespace

// The handlers that read the catalogue capture the shared pointer by value, which keeps it alive
// as long as they exist.
std::map<std::string, PathHandler> ContentAnswers(std::shared_ptr<const ContentCatalogue> catalogue)
{
    return {
        {"/c/api/list", [catalogue](const ServedRequest& request) { return List(*catalogue, request); }},
        {"/c/api/install", [catalogue](const ServedRequest& request) { return Install(*catalogue, request); }},
        {"/c/api/installDone", [](const ServedRequest& request) { return Confirmation(request, "ids"); }},
        {"/c/api/installSync", [](const ServedRequest& request) { return Confirmation(request, "paths"); }},
        {"/files", [catalogue](const ServedRequest& request) { return FileAnswer(*catalogue, request); }},
    };
}
}  // namespace MorvaServices
