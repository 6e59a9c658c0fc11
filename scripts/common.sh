# What ./play, ./check and CI share: the Debian packages, and building. Source it; it sets $root.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

game_packages=(
    g++ cmake ninja-build pkg-config librsvg2-bin
    libsdl2-dev libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
    libbullet-dev libglm-dev libfreetype-dev libfontconfig-dev libpng-dev libopenal-dev
    libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev libfmt-dev libcli11-dev
    fonts-noto-cjk xfonts-base ca-certificates
)
test_packages=(clang-format libgtest-dev libgmock-dev libcpp-httplib-dev xvfb xauth xdotool)

fail() {
    echo "$1" >&2
    exit 1
}

install_missing() {
    command -v dpkg-query >/dev/null || fail "This script needs Debian 12. Elsewhere, install the likes of these and build with CMake: $*"

    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || fail "As root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build FOLDER TARGET [CMAKE OPTION...]
build() {
    local folder=$root/$1 target=$2
    shift 2
    if [ ! -f "$folder/build.ninja" ] || [ $# -gt 0 ]; then
        cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING "$@" >/dev/null
    fi
    cmake --build "$folder" --target "$target" --parallel "$(nproc)" >&2
}

run_tests() {
    local folder=$root/$1
    shift
    ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error --timeout 900 "$@"
}
