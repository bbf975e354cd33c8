# Sourced by ./play and ./test: installs the Debian packages the build needs, only when missing.
CP_BUILD_PACKAGES="build-essential cmake ninja-build pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev
  libbox2d-dev libsqlite3-dev fonts-quicksand fonts-dejavu-core"
# Only ./test needs these.
CP_TEST_PACKAGES="libgtest-dev libgmock-dev libbenchmark-dev xvfb"

cp_install_missing() {
  local missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

cp_jobs() { nproc 2>/dev/null || echo 2; }
