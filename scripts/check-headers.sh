#!/usr/bin/env bash
# Every header and every source file of ours compiles alone, syntax only (scripts/compile-alone.py says how
# and which).
#   scripts/check-headers.sh [BUILD_DIR]     (a configured build folder whose compile_commands.json gives the flags;
#                                             default build/test)
exec python3 "$(dirname "$0")/compile-alone.py" "$@"
