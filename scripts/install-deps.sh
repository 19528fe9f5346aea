#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the program need.
# Idempotent: packages already present are not fetched again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config lld
  clang libclang-rt-14-dev
  clang-tools-14  # tests only: clang-query, the source rules about calls
  libgtest-dev libgmock-dev libbenchmark-dev
  libwxgtk3.2-dev wx3.2-i18n libcairo2-dev libpango1.0-dev
  libxml2-dev libxml2-utils nlohmann-json3-dev libeigen3-dev
  libcurl4-openssl-dev libsqlitecpp-dev libsqlite3-dev libhowardhinnant-date-dev
  libplplot-dev plplot-driver-cairo libpng-dev libjpeg-dev
  gettext locales tzdata xvfb xauth poppler-utils python3
  fonts-crosextra-carlito fonts-liberation2 fonts-dejavu-core
  libssl-dev  # tests only: the server link's loopback HTTPS server
  libx11-dev  # tests only: the road test sends the close box's message
  valgrind  # make memcheck only
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A decimal-comma locale, so that the tests can check that number texts ignore the process locale.
if ! locale -a 2>/dev/null | grep -qi '^es_ES\.utf-\?8$'; then
  $SUDO localedef -i es_ES -f UTF-8 es_ES.UTF-8
fi
