#!/usr/bin/env bash
# Compiles through ccache (the compiler launcher, see MorvaToolchain.cmake). After compiling a precompiled header it
# writes the header's checksum file beside it, <header>.pch.sum: the digest of the header's preprocessed text. With
# pch_external_checksum ccache keys the files that use the header on that file instead of the header's bytes, which
# hold the build tree's path and the time stamps of its generated files, so that a clone in another folder finds
# what this one compiled.
set -euo pipefail

ccache "$@"

arguments=("$@")
preprocess=()
output=""
pch=false
index=0
while ((index < ${#arguments[@]})); do
  argument="${arguments[index]}"
  case "$argument" in
    -emit-pch) pch=true; unset 'preprocess[-1]' ;;  # drops the -Xclang before it
    -o) output="${arguments[index + 1]}"; index=$((index + 1)) ;;
    -MT | -MF) index=$((index + 1)) ;;
    -MD | -c) ;;
    *) preprocess+=("$argument") ;;
  esac
  index=$((index + 1))
done

if [[ "$pch" == true && "$output" == *.pch ]]; then
  "${preprocess[@]}" -E -P | md5sum > "$output.sum"
fi
