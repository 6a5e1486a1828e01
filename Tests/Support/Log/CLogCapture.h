#pragma once

#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Log/CLogManager.h"
#include "Root/Source/Log/CLogger.h"
#include "Support/Log/ScreenLogLines.h"

#include <memory>

// Keeps every log line in memory while it lives: the global logger gets one screen appender at Trace with
// the format "%levshort %msg". The default console logger comes back at the end.
class CLogCapture : public MorvaTest::ScreenLogLines
{
public:
    CLogCapture()
    {
        auto logger = std::make_unique<Root::CLogger>("global");
        logger->InsertAppender(std::make_unique<Root::CScreenAppender>("%levshort %msg", "", Root::ELogLevel::Trace));
        Root::CSingleton<Root::CLogManager>::ref().SetGlobalLogger(std::move(logger));
    }
    ~CLogCapture() override { Root::CSingleton<Root::CLogManager>::ref().Reset(); }
};
