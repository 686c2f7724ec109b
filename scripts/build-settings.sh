# Sourced by the build scripts, from the project folder: configures a build folder the same way
# for all of them.
#   zr_configure BUILD-FOLDER [CMAKE-ARGUMENTS ...]
# A new folder is made for Ninja, which keeps both cores busy across targets where make waits at
# each one; a folder made earlier keeps the generator it was made with. ccache, when installed,
# keeps what was compiled once: its cache is keyed on paths below the project folder
# (CCACHE_BASEDIR), so another clone of the project finds it too.
zr_configure() {
    local build=$1
    shift
    local generator=()
    if [ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null; then
        generator=(-G Ninja)
    fi
    local launcher=()
    if command -v ccache >/dev/null; then
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
        export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
    fi
    cmake -S . -B "$build" "${generator[@]}" "${launcher[@]}" "$@" >/dev/null
}
