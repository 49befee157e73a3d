# Sourced by the benchmark scripts: the optimised build they measure, in build/bench.
# ringbound_build_bench JOBS TARGET... builds the targets; on a failure it prints the build's output.
build=build/bench

ringbound_build_bench() {
  local jobs=$1
  shift
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRINGBOUND_TESTS=OFF -DRINGBOUND_BENCH=ON \
    -DRINGBOUND_DEVELOPMENT=OFF ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER} >/dev/null
  if ! cmake --build "$build" -j "$jobs" --target "$@" >"$build/bench-build.log" 2>&1; then
    cat "$build/bench-build.log" >&2
    return 1
  fi
}
