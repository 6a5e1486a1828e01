#pragma once

// The content server requests of the package tasks: form-encoded POSTs to a path of the server's API.
//
//   task->SetRequest(Online::PackageRequest("/install", "add=deu"));
//   task->SetRequest(Online::PackageRequest("/installDone", Online::InstallDoneBody("deu", task->DeletedPackageIds())));

#include "Library/Source/Http/HttpRequest/CHttpRequest.h"
#include "Root/Source/String/CString.h"

#include <vector>

namespace Online
{
Library::CHttpRequestPtr PackageRequest(const char* path, const Root::CString& body);
// "ids=" followed by the package id and ",<id>" for each package whose files the task removed.
Root::CString InstallDoneBody(const Root::CString& packageId, const std::vector<Root::CString>& removedIds);
}  // namespace Online
