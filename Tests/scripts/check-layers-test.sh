#!/usr/bin/env bash
# scripts/check-layers.sh over a small tree with one fault of each kind: each refusal names its file and reason,
# all of them are reported, the check exits 1, and what the rules allow passes silently.
#   Tests/scripts/check-layers-test.sh
set -euo pipefail
source_root="$(cd "$(dirname "$0")/../.." && pwd)"
tree="$(mktemp -d)"
# Installed dependencies: a folder the build gives the compiler and one the compiler searches by itself.
installed="$(mktemp -d)"
trap 'rm -rf "$tree" "$installed"' EXIT
cd "$tree"
mkdir -p scripts build Tools Apps "$installed/given/dep" "$installed/own"
cp "$source_root/scripts/check-layers.sh" "$source_root/scripts/area-map.sh" scripts/
touch "$installed/given/dep/Dep.h" "$installed/own/Own.h"
printf '[{"command": "c++ -I%s -isystem %s -c Top.cpp"}]\n' "$tree/SDK" "$installed/given" >build/compile_commands.json
# A compiler that lists its own search folders as g++ and clang do.
printf '%s\n' '#!/bin/sh' "printf '#include <...> search starts here:\\n $installed/own\\nEnd of search list.\\n' >&2" \
  >build/cxx
chmod +x build/cxx
echo "CMAKE_CXX_COMPILER:FILEPATH=$tree/build/cxx" >build/CMakeCache.txt

# put FILE LINE...: writes a source file of the tree.
put() {
  mkdir -p "$(dirname "$1")"
  local file="$1"
  shift
  printf '%s\n' "$@" >"$file"
}

cat >build/morva-layers.txt <<'EOF'
Library|SDK/Library/CMakeLists.txt|SDK/Library/**||
Base|SDK/Base/CMakeLists.txt|SDK/Base/Source/A SDK/Base/Source/B||
Early|SDK/Early/CMakeLists.txt|SDK/Early/**|Late|
Late|SDK/Late/CMakeLists.txt|SDK/Late/**|Base|
Top|SDK/Top/CMakeLists.txt|SDK/Top/**|Late Missing|
Context|SDK/Context/CMakeLists.txt|SDK/Context/**|Top|
TestHelp|Tests/Support/CMakeLists.txt|Tests/Support/Help|Base|
TopBenchmarks|Benchmarks/Top/CMakeLists.txt|Benchmarks/Top/**|Top|Tests/Top/Support
Bundle|SDK/Bundle/CMakeLists.txt||Base|
Wide|SDK/Wide/CMakeLists.txt|SDK/Wide/**|Late Base Library Bundle|
TopTests|Tests/Top/CMakeLists.txt|Tests/Top/**|Top|
SideTests|Tests/Side/CMakeLists.txt|Tests/Side/**|Late Library|
SideIntegrationTests|IntegrationTests/Side/CMakeLists.txt|IntegrationTests/Side/**|Late|
Kit|Interface/Platform/CMakeLists.txt|Interface/Platform/Kit||
CoreValue|Interface/Source/Core/CMakeLists.txt|Interface/Source/Core/Value|Base|
ObjCView|Interface/Source/ObjC/CMakeLists.txt|Interface/Source/ObjC/View|CoreValue|
EOF

# An area map written before the last modules were declared.
put docs/areas.md '# Areas of the tree'
put SDK/Base/Source/A/Public.h '#pragma once'
put SDK/Base/Source/A/Internal/Hidden.h '#pragma once'
put SDK/Base/Source/B/Other.h '#pragma once' '#include "Base/Source/A/Internal/Hidden.h"'
put SDK/Base/Source/Stray/Stray.h '#pragma once'
put SDK/Late/Late.h '#pragma once' '#include "Base/Source/A/Public.h"'
put SDK/Top/Top.cpp '#include "Top.h"' '#include "Late/Late.h"' '#include "Base/Source/A/Internal/Hidden.h"' \
  '#include "Base/Source/Stray/Stray.h"' '#include <vector>' '#include "dep/Dep.h"' '#include "Own.h"' \
  '#include "Late/Gone.h"'
put SDK/Top/Top.h '#pragma once'
# Edges that say more than the includes: Base comes with Late, nothing of Library is included, and a topic names an
# umbrella. A test program uses what the header of another test area that it includes uses, and may include any
# header, but a quick test none of the integration tests'.
put SDK/Wide/Wide.cpp '#include "Late/Late.h"' '#include "Base/Source/A/Public.h"'
put Tests/Side/SideTest.cpp '#include "Top/Support/Drawn.h"' '#include "Base/Source/A/Internal/Hidden.h"' \
  '#include "Side/Slow.h"'
put IntegrationTests/Side/Slow.h '#pragma once' '#include "Late/Late.h"'
put IntegrationTests/Side/SlowTest.cpp '#include "Side/Slow.h"'
put Tests/Support/Help/Help.h '#pragma once' '#include "Base/Source/A/Internal/Hidden.h"' '#include "Top/Top.h"'
put Tests/Support/Loose/Loose.h '#pragma once'
put Tests/Top/Support/Drawn.h '#pragma once' '#include "Late/Late.h"'
put Tests/Other/Support/Kept.h '#pragma once'
# The process-wide entries: defined, declared and mentioned freely, called in the context and its tests and in the
# files the list allows, as often as it allows.
put SDK/Context/Shims.cpp '#include "Top/Entry.h"' 'Top::ISDKTop* Top::ISDKTop::SharedInstance()' '{' '    return Base::SharedInstance();' '}'
put Tests/Context/ShimsTest.cpp '    EXPECT_NE(Top::ISDKTop::SharedInstance(), nullptr);'
put SDK/Top/Entry.h '#pragma once' '// Top::ISDKTop::SharedInstance() hands the running one out.' \
  '    static ISDKTop* SharedInstance();' '    static Reader* SharedPrivateInstance();'
put Tests/Support/Help/Listed.h '#pragma once' '    Top::ISDKTop::SharedInstance()->Run();' \
  '    auto& reader = *Base::Reader::SharedPrivateInstance();'
put Tests/Support/Help/Beyond.h '#pragma once' '    Top::ISDKTop::SharedInstance()->Run();' \
  '    Top::ISDKTop::SharedInstance()->Stop();'
put Tests/Support/Help/New.h '#pragma once' '    Top::ISDKTop::SharedInstance()->Run(); // one more'
put Tests/Support/Help/Gone.h '#pragma once'
# The pool, the dispatcher, the timer and a service locator reached by name: freely in their own code and in the
# tests, in a module as often as the list allows. The main-thread mark: in the dispatcher only. DeleteAll(): in no test.
put SDK/Library/Source/Dispatcher/CDispatcher.cpp '    auto& self = Root::CSingleton<CDispatcher>::ref();' \
  '    CLowThread::ThreadSetAsMain();'
put SDK/Top/Reach.cpp '    Library::CThreadPoolManager::CommonThreadPool().Post(task);' \
  '    Root::CSingleton<Library::CDispatcher>::ref().RunAsync(handler);' \
  '    // Root::CSingleton<Library::CTimer>::ref() is not asked for here.' \
  '    Root::CSingleton<CTimer>::ref().Stop();' '    CLowThread::ThreadSetAsMain();' \
  '    Online::OnlineServiceLocator::Service().Status();'
put Tests/Top/TopTest.cpp '#include "Top/Top.h"' '    Library::CThreadPoolManager::CommonThreadPool().Post(task);' \
  '    Root::CDeletableBaseObjectSingletonBase::DeleteAll();'
put scripts/named-reach-sites.txt '# count kind file' '2 entry Tests/Support/Help/Listed.h' \
  '1 entry Tests/Support/Help/Beyond.h' '1 entry Tests/Support/Help/Gone.h' '1 pool SDK/Top/Reach.cpp'
# The interface's layers: Objective-C over the C++ layer over the engine, its imports read as includes, its .m and
# .mm files as the others; the C++ layer holds no Objective-C.
put Interface/Platform/Kit/Kit.h '#pragma once' '@interface Kit' '@end'
put Interface/Source/Core/Value/Value.h '#pragma once' '#include "Base/Source/A/Public.h"'
put Interface/Source/Core/Value/Bridge.mm '#import "Kit/Kit.h"'
put Interface/Source/ObjC/View/View.mm '#import "Core/Value/Value.h"' '#import "Kit/Kit.h"' \
  '    Top::ISDKTop::SharedInstance()->Run();'
put Interface/Source/ObjC/View/Helper.m '#import "Late/Late.h"'
put Benchmarks/Top/TopBenchmark.cpp '#include "Top/Top.h"' '#include "Base/Source/A/Internal/Hidden.h"' \
  '#include "Top/Support/Drawn.h"' '#include "Other/Support/Kept.h"'

status=0
scripts/check-layers.sh build 2>errors.txt || status=$?
cat >expected.txt <<'EOF'
error: SDK/Early/CMakeLists.txt: Early is declared before Late (SDK/Late/CMakeLists.txt), which it depends on
error: SDK/Top/CMakeLists.txt: Top depends on Missing, which no build file declares
error: Benchmarks/Top/TopBenchmark.cpp includes Tests/Other/Support/Kept.h, which no module builds
error: Interface/Source/Core/Value/Bridge.mm includes Interface/Platform/Kit/Kit.h, but CoreValue does not depend on Kit
error: Interface/Source/ObjC/View/Helper.m includes SDK/Late/Late.h, but ObjCView does not depend on Late
error: Interface/Source/ObjC/View/View.mm includes Interface/Platform/Kit/Kit.h, but ObjCView does not depend on Kit
error: SDK/Base/Source/Stray/Stray.h is in a folder that no module builds
error: SDK/Top/Top.cpp includes SDK/Base/Source/A/Internal/Hidden.h, internal to Base
error: SDK/Top/Top.cpp includes SDK/Base/Source/Stray/Stray.h, which no module builds
error: SDK/Top/Top.cpp:8 includes "Late/Gone.h", which is no file of the project nor of an installed dependency
error: Tests/Side/SideTest.cpp includes IntegrationTests/Side/Slow.h: a quick test or its support includes an integration test's file
error: Tests/Support/Help/Help.h includes SDK/Top/Top.h, but TestHelp does not depend on Top
error: Tests/Support/Loose/Loose.h is in a folder that no module builds
error: Interface/Source/Core/Value/Bridge.mm is Objective-C in the Morva:: layer: that layer is C++, the Objective-C layer (Interface/Source/ObjC) stands over it
error: SDK/Wide/CMakeLists.txt: Wide depends on Base, which Late already brings
error: SDK/Wide/CMakeLists.txt: Wide depends on Library, which none of its files uses
error: SDK/Wide/CMakeLists.txt: Wide depends on the umbrella Bundle: name the topics it uses
error: Tests/Side/CMakeLists.txt: SideTests depends on Library, which none of its files uses
error: docs/areas.md is not the area map of the build files: run scripts/area-map.sh
error: Interface/Source/ObjC/View/View.mm:3 calls a module's SharedInstance() outside the engine context (scripts/named-reach-sites.txt allows 0 entry in the file): hand the module what it needs where the context makes it
error: SDK/Top/Reach.cpp:2 reaches the dispatcher singleton by name (scripts/named-reach-sites.txt allows 0 dispatcher in the file): take the dispatcher the engine context hands in
error: SDK/Top/Reach.cpp:4 reaches the timer singleton by name (scripts/named-reach-sites.txt allows 0 timer in the file): take the timer the engine context hands in
error: SDK/Top/Reach.cpp:5 marks its thread main outside the dispatcher (scripts/named-reach-sites.txt allows 0 main-mark in the file): only the engine's dispatcher thread is main
error: SDK/Top/Reach.cpp:6 looks a service up in a service locator (scripts/named-reach-sites.txt allows 0 locator in the file): take the service where the engine context makes the module
error: Tests/Support/Help/Beyond.h:2 calls a module's SharedInstance() outside the engine context (scripts/named-reach-sites.txt allows 1 entry in the file): hand the module what it needs where the context makes it
error: Tests/Support/Help/Beyond.h:3 calls a module's SharedInstance() outside the engine context (scripts/named-reach-sites.txt allows 1 entry in the file): hand the module what it needs where the context makes it
error: Tests/Support/Help/New.h:2 calls a module's SharedInstance() outside the engine context (scripts/named-reach-sites.txt allows 0 entry in the file): hand the module what it needs where the context makes it
error: Tests/Top/TopTest.cpp:3 tears the singletons down with DeleteAll() in a test (scripts/named-reach-sites.txt allows 0 delete-all in the file): stop the engine through its context
note: scripts/named-reach-sites.txt: Tests/Support/Help/Gone.h has 0 entry sites, not 1: lower its entry
EOF
if [ "$status" -ne 1 ] || ! diff -u expected.txt errors.txt; then
  echo "check-layers.sh exited $status; its refusals are above (expected, then found)" >&2
  exit 1
fi
echo "check-layers.sh named every refusal"
