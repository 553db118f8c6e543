#!/usr/bin/env bash
# Builds the Debian package from an optimised build in build-package/ and
# checks it with lintian:
#   scripts/package.sh     ->  build-package/orvex-messaging_<version>_<arch>.deb
#   JOBS=2 scripts/package.sh   builds with at most 2 jobs at once
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-package -j "${JOBS:-$(nproc)}"
(cd build-package && cpack --config CPackConfig.cmake >/dev/null)
deb=$(ls -t build-package/*.deb | head -n 1)
echo "package: $deb"
# What lintian still reports, and why it stays (see README, The package):
# no-manual-page for the four commands, and maintscript-calls-ldconfig, which
# CPack adds for any shared object under /usr/lib (ours is private; the call
# is harmless).
lintian --info "$deb" || true
