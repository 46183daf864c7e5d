#!/bin/sh
# SPDX-FileCopyrightText: 2026 Das Squamora-Team
# SPDX-License-Identifier: MIT

# Installs the Debian packages that building, testing and running need,
# skipping those already present. Root uses apt-get directly; others use
# sudo where it exists.
set -eu

packages="$*"
missing=""
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" = 0 ]; then
  apt="apt-get"
elif command -v sudo >/dev/null 2>&1; then
  apt="sudo apt-get"
else
  echo "Missing packages:$missing - install them as root." >&2
  exit 1
fi
echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
$apt update -q
$apt install -y -q --no-install-recommends $missing
