#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need. Quiet when all are present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config clang lld libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libutfcpp-dev libcjson-dev libtinyxml2-dev libcurl4-openssl-dev libssl-dev
  zlib1g-dev lzma-dev libbrotli-dev libopenjp2-7-dev libzstd-dev liblzo2-dev libjpeg-dev libpng-dev
  libimgui-dev libfoonathan-memory-dev libsqlite3-dev libcivetweb-dev
  libunits-cpp-dev
  libosmium2-dev libprotozero-dev
  libmarisa-dev locales
  libgeographiclib-dev
)

# The search tests run under a Turkish locale too (folding and case must not follow the user's) and a German one
# (numbers are read and printed with a full stop whatever the user's decimal mark).
ensure_locale() {
  locale -a 2>/dev/null | grep -qi "^$1\.utf-\?8$" && return 0
  echo "Generating the locale $1.UTF-8"
  $sudo localedef -i "$1" -f UTF-8 "$1.UTF-8"
}

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if [ ${#missing[@]} -ne 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
ensure_locale tr_TR
ensure_locale de_DE
