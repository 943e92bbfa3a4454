# Sourced by ./play and ./check: installs the Debian packages that are missing.

build_packages=(g++ cmake ninja-build pkg-config fonts-nanum libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
    libsdl2-mixer-dev libgmp-dev libsqlite3-dev libfmt-dev libcli11-dev libgtest-dev libbenchmark-dev
    nlohmann-json3-dev)
check_packages=(clang-format xvfb xdotool xclip sqlite3 procps dbus-daemon ibus ibus-hangul)

install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
