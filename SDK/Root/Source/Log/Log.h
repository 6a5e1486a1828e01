#pragma once

// Logging. Each call site names a level; the message is built only when that level is at or above the
// lowest level of any configured appender, so a disabled message costs one integer comparison. It then goes
// to the logger configured for this source file (see CLogManager) and from there to that logger's appenders.
//
//   MORVA_LOG(Error) << "Dispatcher thread handle is empty";
//   MORVA_LOG(Debug) << "tile " << key << " loaded in " << seconds << " s";
//   MORVA_LOG(Warn).Format("%u Negative elapsed time, timer id %u", reports, id);
//
// Start-up loads the configuration: Root::CSingleton<Root::CLogManager>::ref().Initialize(resourceRoot);

#include "Root/Source/Log/CLogManager.h"
#include "Root/Source/Log/CLogger.h"
#include "Root/Source/Log/CMessageBuilder.h"

#include <memory>

// level is one of Trace, Debug, Info, Warn, Error. The loop runs at most once; the builder delivers the
// message at the end of the statement.
#define MORVA_LOG(level)                                                                                               \
    for (std::shared_ptr<::Root::CLogger> morvaLogger_ =                                                               \
             ::Root::CLogManager::LoggerIfEnabled(::Root::ELogLevel::level, __FILE__);                                 \
         morvaLogger_; morvaLogger_.reset())                                                                           \
    ::Root::CMessageBuilder(*morvaLogger_, ::Root::ELogLevel::level, __FILE__, __LINE__, __PRETTY_FUNCTION__)
