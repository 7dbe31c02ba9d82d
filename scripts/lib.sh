# Shared by the stage scripts: installing what a stage needs and skipping.

# Exit status that marks a stage as skipped.
SKIP=77

jobs() { nproc 2>/dev/null || echo 2; }

# ensure_packages COMMAND PACKAGE...: installs the Debian packages unless
# COMMAND is already on the PATH. Fails (status 1) when it may not or cannot.
ensure_packages() {
  local command=$1
  shift
  command -v "$command" >/dev/null 2>&1 && return 0
  if [ "$(id -u)" != 0 ] || ! command -v apt-get >/dev/null 2>&1; then
    echo "cannot install $* (needs root and apt-get)"
    return 1
  fi
  if [ -z "${BRINDLE_APT_UPDATED:-}" ]; then
    apt-get update -qq >/dev/null 2>&1 || true
    export BRINDLE_APT_UPDATED=1
  fi
  echo "installing $*"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@" >/dev/null 2>&1 &&
    command -v "$command" >/dev/null 2>&1
}

# configure_and_build PRESET: configures and builds a CMake preset.
configure_and_build() {
  cmake --preset "$1" >/dev/null && cmake --build --preset "$1" -j "$(jobs)"
}
