# Sourced by ./play and ./check, from the root of the checkout.

install_missing_packages() {
  local package missing=() as_root=()
  for package in $(grep -v '^#' packages.txt); do
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_folder() {
  if [ "$1" = release ]; then echo build; else echo "build-$1"; fi
}

# build PRESET [TARGET]
build() {
  local folder
  folder=$(build_folder "$1")
  [ -f "$folder/build.ninja" ] || cmake --preset "$1" >/dev/null
  cmake --build "$folder" --target "${2:-all}"
}
