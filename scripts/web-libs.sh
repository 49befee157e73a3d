# Sourced by scripts/web: builds SDL2, SDL2_image, SDL2_ttf, SDL2_mixer, freetype, libogg and libvorbis for
# WebAssembly from Debian's source packages, once per set of versions. The result lives in
# ~/.cache/ringbound/web-<key> (shared by every clone on the machine) and build/web-libs
# links to it; the key covers the source versions, the compiler and this file.

ringbound_web_source_packages=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype libogg libvorbis)

# apt-get source needs a deb-src entry; one is made from the binary entries when there is none.
ringbound_web_ensure_deb_src() {
  if grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then return 0; fi
  [ "$(id -u)" -eq 0 ] || { echo "scripts/web: apt-get source needs a deb-src entry (run once as root)"; exit 1; }
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >/etc/apt/sources.list.d/ringbound-web-src.sources
  apt-get update -qq
}

ringbound_web_source_version() {
  apt-cache showsrc --only-source "$1" 2>/dev/null | awk '/^Version:/ {print $2}' | sort -V | tail -1
}

# Prints the folder holding lib/ and include/ of the built libraries, building them when needed.
ringbound_web_libraries() {
  local here=$1 jobs=$2
  ringbound_web_ensure_deb_src
  local versions="" p v
  for p in "${ringbound_web_source_packages[@]}"; do
    v=$(ringbound_web_source_version "$p")
    [ -n "$v" ] || { echo "scripts/web: no source package $p" >&2; exit 1; }
    versions+="$p=$v "
  done
  local key
  key=$( { echo "$versions"; emcc --version | head -1; cat "$here/scripts/web-libs.sh"; } | sha256sum | cut -c1-16)
  local cache=${RINGBOUND_CACHE:-$HOME/.cache/ringbound}/web-$key
  local prefix=$cache/prefix
  mkdir -p "$here/build"
  ln -sfn "$cache" "$here/build/web-libs"
  if [ -f "$prefix/.complete" ]; then echo "$prefix"; return 0; fi

  local started=$SECONDS src=$cache/src work=$cache/work logs=$cache/logs
  rm -rf "$prefix" "$work"
  mkdir -p "$src" "$work" "$logs" "$prefix"
  echo "scripts/web: building the libraries for the browser into $cache (once per version)" >&2
  (cd "$src" && for p in $versions; do
     ls -d "${p%%=*}"-[0-9]*/ >/dev/null 2>&1 || apt-get source -qq "$p" >>"$logs/apt-source.log" 2>&1 \
       || { echo "scripts/web: apt-get source $p failed ($logs/apt-source.log)" >&2; exit 1; }
   done) || exit 1

  local common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix"
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_C_FLAGS=-O2 -DCMAKE_CXX_FLAGS=-O2)
  build_one() {  # name source-folder-pattern cmake-options...
    local name=$1 dir; dir=$(ls -d "$src"/$2/ | head -1); shift 2
    emcmake cmake -S "$dir" -B "$work/$name" "${common[@]}" "$@" >"$logs/$name.log" 2>&1 \
      && cmake --build "$work/$name" -j"$jobs" >>"$logs/$name.log" 2>&1 \
      && cmake --install "$work/$name" >>"$logs/$name.log" 2>&1 \
      || { echo "scripts/web: building $name failed; see $logs/$name.log" >&2; tail -20 "$logs/$name.log" >&2; exit 1; }
  }
  # SDL2's configure (hundreds of checks, one after another) runs beside freetype's build.
  build_one sdl2 'libsdl2-2*' -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF &
  local sdl=$!
  build_one freetype 'freetype-2*' -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  # libogg's type-size checks cannot read emscripten's output; wasm32's sizes are known.
  local sizes=() t
  for t in INT16:2 UINT16:2 U_INT16:2 INT32:4 UINT32:4 U_INT32:4 INT64:8 SHORT:2 INT:4 LONG:4 LONG_LONG:8; do
    sizes+=(-DHAVE_${t%%:*}_SIZE=TRUE -D${t%%:*}_SIZE=${t##*:})
  done
  build_one ogg 'libogg-1*' -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF "${sizes[@]}"
  build_one vorbis 'libvorbis-1*' -DBUILD_TESTING=OFF
  wait "$sdl" || exit 1
  build_one sdl2_image 'libsdl2-image-*' -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF \
    -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF &
  local image=$!
  build_one sdl2_ttf 'libsdl2-ttf-*' -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF &
  local ttf=$!
  build_one sdl2_mixer 'libsdl2-mixer-*' -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF
  wait "$image" || exit 1
  wait "$ttf" || exit 1
  # SDL2_image's installed config asks for libpng even with the stb backend.
  sed -i 's/^if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED/if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED/' \
    "$prefix/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"
  # nlohmann-json is header-only: Debian's copy serves the browser build as it is.
  mkdir -p "$prefix/include" "$prefix/share/cmake"
  cp -r /usr/include/nlohmann "$prefix/include/"
  cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
  rm -rf "$work"
  touch "$prefix/.complete"
  echo "scripts/web: libraries built in $((SECONDS - started)) s" >&2
  echo "$prefix"
}
